#include "encoders.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace kxcodec {
namespace {

constexpr int kMaxGifSide = 65535;
constexpr int kPaletteSize = 256;
constexpr int kColourDepth = 8;
// Pixels with less alpha than this become the transparent index; the rest are drawn opaque.
constexpr uint8_t kTransparencyThreshold = 128;
constexpr int kTransparentIndex = kPaletteSize - 1;

int WriteToBytes(GifFileType* gif, const GifByteType* data, int length) {
    return AppendBytes(*static_cast<Bytes*>(gif->UserData), data, static_cast<size_t>(length)) ? length : 0;
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

// The picture as palette indices: median cut over all colours, one index kept back for
// transparency when some pixel is transparent enough.
struct IndexedPicture {
    std::vector<GifByteType> indices;
    GifColorType palette[kPaletteSize] = {};
    bool transparent = false;
};

bool Quantise(const EncodeSource& source, IndexedPicture& picture) {
    const size_t count = static_cast<size_t>(source.width) * source.height;
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::vector<bool> clear(count);
    const int channels = BytesPerPixel(source);
    size_t i = 0;
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* p = SourceRow(source, y);
        for (int x = 0; x < source.width; ++x, ++i, p += channels) {
            blue[i] = p[0];
            green[i] = p[1];
            red[i] = p[2];
            clear[i] = channels == 4 && p[3] < kTransparencyThreshold;
            picture.transparent = picture.transparent || clear[i];
        }
    }
    int colours = picture.transparent ? kPaletteSize - 1 : kPaletteSize;
    picture.indices.resize(count);
    if (GifQuantizeBuffer(source.width, source.height, &colours, red.data(), green.data(), blue.data(),
                          picture.indices.data(), picture.palette) == GIF_ERROR)
        return false;
    for (size_t j = 0; j < count; ++j) {
        if (clear[j]) picture.indices[j] = kTransparentIndex;
    }
    return true;
}

bool PutTransparency(GifFileType* gif) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, kTransparentIndex};
    GifByteType block[4];
    const size_t length = EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) == GIF_OK;
}

bool WriteGif(GifFileType* gif, const EncodeSource& source, const IndexedPicture& picture) {
    std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(kPaletteSize, picture.palette));
    if (!map) return false;
    EGifSetGifVersion(gif, picture.transparent);
    if (EGifPutScreenDesc(gif, source.width, source.height, kColourDepth, 0, map.get()) == GIF_ERROR) return false;
    if (picture.transparent && !PutTransparency(gif)) return false;
    if (EGifPutImageDesc(gif, 0, 0, source.width, source.height, false, nullptr) == GIF_ERROR) return false;
    for (int y = 0; y < source.height; ++y) {
        auto* row = const_cast<GifByteType*>(picture.indices.data() + static_cast<size_t>(y) * source.width);
        if (EGifPutLine(gif, row, source.width) == GIF_ERROR) return false;
    }
    return true;
}

}  // namespace

bool EncodeGif(const EncodeSource& source, Bytes& out) {
    if (source.width > kMaxGifSide || source.height > kMaxGifSide) return false;
    IndexedPicture picture;
    if (!Quantise(source, picture)) return false;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, WriteToBytes, &error));
    if (!gif || !WriteGif(gif.get(), source, picture)) return false;
    return EGifCloseFile(gif.release(), &error) == GIF_OK;
}

}  // namespace kxcodec
