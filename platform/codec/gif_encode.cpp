/*
 * Writes a picture as a single-frame GIF in memory. Quantise reduces the pixels to at most 256
 * colours, WriteGif sends the header, palette and index rows through giflib, and WriteToBytes
 * collects giflib's output in the caller's Bytes.
 */
#include "encoders.h"
#include "median_cut.h"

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
    // Returning fewer bytes than asked tells giflib that the write failed.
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

// The picture as palette indices, one index kept back for transparency when some pixel is
// transparent enough (such pixels take no part in the palette).
struct IndexedPicture {
    std::vector<GifByteType> indices;
    GifColorType palette[kPaletteSize] = {};
    bool transparent = false;
};

IndexedPicture Quantise(const EncodeSource& source) {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(source.width) * static_cast<size_t>(source.height));
    const int channels = BytesPerPixel(source);
    bool transparent = false;
    for (int y = 0; y < source.height; ++y) {
        // SourceRow goes from the top down whatever the sign of the stride, so indices come out in
        // GIF row order.
        const uint8_t* p = SourceRow(source, y);
        for (int x = 0; x < source.width; ++x, p += channels) {
            const bool clear = channels == 4 && p[3] < kTransparencyThreshold;
            // Alpha 127 marks a pixel as left out, alpha 128 keeps it; the colour is packed as
            // 0xRRGGBB.
            pixels.push_back((clear ? kLeftOut : 0) | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]);
            transparent = transparent || clear;
        }
    }
    // With transparency the colours get 255 entries, 0 to 254, so index 255 stays free for the
    // clear pixels.
    QuantisedPicture quantised = MedianCut(pixels, transparent ? kPaletteSize - 1 : kPaletteSize);
    IndexedPicture picture;
    picture.transparent = transparent;
    picture.indices = std::move(quantised.indices);
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] & kLeftOut) picture.indices[i] = kTransparentIndex;
    }
    // Entries beyond the colours found stay black, as the map is always written with all 256.
    for (size_t i = 0; i < quantised.palette.size(); ++i) {
        const PaletteColour& c = quantised.palette[i];
        picture.palette[i] = GifColorType{c.red, c.green, c.blue};
    }
    return picture;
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
    // Must come before the screen descriptor, because giflib writes the version header along with
    // it. Transparency needs GIF89a.
    EGifSetGifVersion(gif, picture.transparent);
    if (EGifPutScreenDesc(gif, source.width, source.height, kColourDepth, 0, map.get()) == GIF_ERROR) return false;
    // A graphic control extension applies to the image that follows it, so it goes ahead of the
    // image descriptor.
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
    // GIF stores its sides in 16 bits.
    if (source.width > kMaxGifSide || source.height > kMaxGifSide) return false;
    const IndexedPicture picture = Quantise(source);
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, WriteToBytes, &error));
    if (!gif || !WriteGif(gif.get(), source, picture)) return false;
    // Closing writes the trailer, so its result counts. The handle is released first, or GifCloser
    // would close it a second time.
    return EGifCloseFile(gif.release(), &error) == GIF_OK;
}

}  // namespace kxcodec
