#include "decoders.h"
#include "premultiply.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace kxcodec {
namespace {

int ReadFromSource(GifFileType* gif, GifByteType* target, int length) {
    auto* source = static_cast<SourceReader*>(gif->UserData);
    return static_cast<int>(source->Read(target, static_cast<size_t>(length)));
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

using GifPalette = std::array<uint32_t, 256>;

// Colours as output pixels; the transparent index and indices past the map are transparent
// black.
GifPalette MakePalette(const ColorMapObject& map, int transparent) {
    GifPalette palette{};
    const int count = std::min(map.ColorCount, 256);
    for (int i = 0; i < count; ++i) {
        const GifColorType& c = map.Colors[i];
        palette[i] = c.Blue | c.Green << 8 | c.Red << 16 | uint32_t{kOpaque} << 24;
    }
    if (transparent >= 0 && transparent < 256) palette[transparent] = 0;
    return palette;
}

// Reads the extension blocks before the first frame; remembers its transparent index.
bool SkipExtension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent = control.TransparentColor;
    }
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
    return true;
}

// The picture row of each stored line: interlaced frames store every 8th row from 0, every 8th
// from 4, every 4th from 2, then every 2nd from 1.
std::vector<int> FrameRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    }
    return rows;
}

// The first frame drawn onto a transparent canvas the size of the logical screen (grown to hold
// the frame when the screen is too small for it).
bool DecodeFirstFrame(GifFileType* gif, int transparent, const DecodeInput& in) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0) return false;
    const int64_t width = std::max<int64_t>(gif->SWidth, int64_t{frame.Left} + frame.Width);
    const int64_t height = std::max<int64_t>(gif->SHeight, int64_t{frame.Top} + frame.Height);
    PictureBlock picture;
    if (!AllocatePicture(in, width, height, true, picture)) return false;
    const GifPalette palette = MakePalette(*map, transparent);
    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    for (int y : FrameRowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return false;
        uint8_t* target = picture.Row(frame.Top + y) + size_t{4} * static_cast<size_t>(frame.Left);
        for (GifPixelType index : line) {
            std::memcpy(target, &palette[index], 4);
            target += 4;
        }
    }
    return true;
}

}  // namespace

bool DecodeGif(const DecodeInput& in) {
    SourceReader source{in.source};
    int error = 0;
    GifHandle gif(DGifOpen(&source, ReadFromSource, &error));
    if (!gif) return false;
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return false;
        if (record == IMAGE_DESC_RECORD_TYPE) return DecodeFirstFrame(gif.get(), transparent, in);
        if (record != EXTENSION_RECORD_TYPE || !SkipExtension(gif.get(), transparent)) return false;
    }
}

}  // namespace kxcodec
