#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/pcl_shadow.h>

#include "core/bgra_layout.h"
#include "core/dib_geometry.h"
#include "core/pixel_access.h"
#include "core/source_snapshot.h"
#include "pcl/box_blur_members.h"
#include "pcl/box_frame.h"
#include "pcl/clamp_byte.h"
#include "pcl/filter_source.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace rastrelle;

namespace {

inline constexpr int kShadowBitCount = 32;
inline constexpr int kWhole = -1;
inline constexpr int kFullPercent = 100;

// Packs to 0x00RRGGBB with the top byte zero: red 255, green 128, blue 0 gives 0xFF8000.
unsigned int PackedColour(const tagRGBQUAD& colour) {
    return unsigned{colour.rgbRed} << 16 | unsigned{colour.rgbGreen} << 8 | colour.rgbBlue;
}

// size + |offset| + margin, or false when that leaves the int range.
bool CanvasExtent(int size, int offset, int margin, int& out) {
    // 64 bits also hold the absolute value of INT_MIN. Size 100, offset -5 and margin 3 give 108.
    const int64_t total = int64_t{size} + std::llabs(offset) + margin;
    if (total > INT_MAX) return false;
    out = static_cast<int>(total);
    return true;
}

// The canvas pixel of each value of the shadow's alpha, as BltMaskEx8 puts it over the shadow
// colour: the value scaled by the opacity as alpha, or 0 in all four bytes where that is 0.
std::array<uint32_t, 256> MaskPixels(unsigned int colour, int percent) {
    std::array<uint32_t, 256> pixels{};
    for (int value = 0; value < 256; ++value) {
        const uint32_t alpha = ClampByte(int64_t{value} * percent / 100);
        pixels[value] = alpha == 0 ? 0 : (colour | alpha << 24);
    }
    return pixels;
}

// Row j of the shadow's mask, scaled from row `means` of the blurred frame, at (x, y + j).
struct MaskRows {
    DibImage& canvas;
    int x, y;
    std::vector<int> columns;  // the blurred frame's column of each mask column
    std::array<uint32_t, 256> pixels;

    void Put(int j, const uint8_t* means) const {
        uint8_t* out = Pixel32(canvas, x, y + j);
        for (size_t i = 0; i < columns.size(); ++i, out += kPixelBytes)
            std::memcpy(out, &pixels[means[columns[i]]], kPixelBytes);
    }
};

// The shadow's alpha goes over the canvas at (x, y) without being held whole: the rows of the
// blurred frame come one at a time, and the bilinear scaling of a shadow takes its alpha from
// the first of the samples it blends, so each mask row is a nearest-sampled row of them.
bool PaintShadow(DibImage& canvas, const ShadowFrames& frames, int x, int y, const tagSHADOWDATA& shadow) {
    const unsigned int colour = PackedColour(shadow.crShadow);
    DIFillColor32(&canvas, colour);
    const MaskRows mask{canvas, x, y, NearestIndices(frames.smallWidth, frames.width),
                        MaskPixels(colour, shadow.nAlpha)};
    if (frames.width < 2 || frames.height < 2) {  // no scaling to this size: the mask stays zero
        const std::vector<uint8_t> zero(static_cast<size_t>(frames.smallWidth), 0);
        for (int j = 0; j < frames.height; ++j) mask.Put(j, zero.data());
        return true;
    }
    const std::vector<int> rows = NearestIndices(frames.smallHeight, frames.height);
    int j = 0;
    return BoxWeightMeans(frames.large, frames.n, frames.smallWidth, frames.smallHeight,
                          [&](int row, const uint8_t* means) {
                              for (; j < frames.height && rows[j] == row; ++j) mask.Put(j, means);
                          });
}

// src and dst are different images.
bool DrawShadow(DibImage& dst, const DibImage& src, const tagSHADOWDATA& shadow) {
    if (!Is32Bit(dst) || !Is32Bit(src)) return false;
    const int m = BoxSide(shadow.nSmooth) / 2;
    int width, height;
    ShadowFrames frames;
    if (!CanvasExtent(ImageWidth(src), shadow.nOffsetX, m, width) ||
        !CanvasExtent(ImageHeight(src), shadow.nOffsetY, m, height) ||
        !DibGeometryFits(width, height, kShadowBitCount) || !MakeShadowFrames(src, shadow.nSmooth, frames))
        return false;
    // Neither offset is INT_MIN now, so both can be negated.
    const int ox = shadow.nOffsetX;
    const int oy = shadow.nOffsetY;
    if (!dst.Create(width, height, kShadowBitCount) || !Is32Bit(dst) ||
        !PaintShadow(dst, frames, std::max(ox, 0), std::max(oy, 0), shadow))
        return false;
    MergeImage(&dst, &src, std::max(-ox, 0), std::max(-oy, 0), kWhole, kWhole, 0, 0, kFullPercent, kFullPercent);
    return true;
}

bool AddShadowTo(DibImage& dst, const DibImage& src, const tagSHADOWDATA* shadow) {
    if (!shadow) return false;
    const SourceSnapshot source(dst, src);
    return source.Get() && DrawShadow(dst, *source.Get(), *shadow);
}

// The colour has red in its lowest byte, so nParam1 = 0x0000FF is pure red; tagRGBQUAD starts with
// blue, hence the shift by 16 first.
tagSHADOWDATA ShadowOfRequest(const IMAGE_FILTER_PARAM& param) {
    const auto colour = static_cast<uint32_t>(param.nParam1);
    tagSHADOWDATA shadow{};
    shadow.nSmooth = param.nParam2;
    shadow.crShadow = tagRGBQUAD{static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                 static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 24)};
    shadow.nAlpha = param.nValue;
    shadow.nOffsetX = param.nParam3;
    shadow.nOffsetY = param.nParam4;
    return shadow;
}

}  // namespace

void ImgAddShadow(FCObjImage& dst, FCObjImage& src, tagSHADOWDATA* shadow, ImageProgress*) {
    AddShadowTo(dst, src, shadow);
}

void ImgAddShadow0(FCObjImage& image, tagSHADOWDATA* shadow, ImageProgress*) { AddShadowTo(image, image, shadow); }

// Returns 1 on success, else 0. A 24-bit source passes IsFilterSource but still yields 0, since
// DrawShadow wants 32 bits in both images.
int AddShadow(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress*) {
    if (!dst || !IsFilterSource(src) || !param) return 0;
    const tagSHADOWDATA shadow = ShadowOfRequest(*param);
    return AddShadowTo(*dst, *src, &shadow) ? 1 : 0;
}
