/*
 * Draws a picture on top of its own blurred, offset shadow on an enlarged 32-bit canvas. The entry
 * points meet in AddShadowTo, which reads the source through a SourceSnapshot because one of them
 * passes the same image as source and destination. DrawShadow then checks the geometry, builds the
 * mask, recreates the destination, paints the shadow through the mask and merges the picture last,
 * so the picture covers its shadow.
 */
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/pcl_shadow.h>

#include "core/dib_geometry.h"
#include "core/pixel_access.h"
#include "core/source_snapshot.h"
#include "pcl/box_blur_members.h"
#include "pcl/filter_source.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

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

// The shadow's alpha as an 8-bit mask, made as the shadow pipeline has always made it.
bool ShadowMask(const DibImage& src, int size, DibImage& mask) {
    // The blur works on a copy, because src is still needed unblurred for the final merge.
    DibImage shadow;
    if (!shadow.CopyFrom(src) || !BlurShadow(shadow, size)) return false;
    return GetAlphaChannelImage(&shadow, &mask) && ConvertGrayImage(&mask);
}

// src and dst are different images.
bool DrawShadow(DibImage& dst, const DibImage& src, const tagSHADOWDATA& shadow) {
    if (!Is32Bit(dst) || !Is32Bit(src)) return false;
    const int m = BoxSide(shadow.nSmooth) / 2;
    int width, height;
    if (!CanvasExtent(ImageWidth(src), shadow.nOffsetX, m, width) ||
        !CanvasExtent(ImageHeight(src), shadow.nOffsetY, m, height) ||
        !DibGeometryFits(width, height, kShadowBitCount))
        return false;
    // Neither offset is INT_MIN now, so both can be negated.
    const int ox = shadow.nOffsetX;
    const int oy = shadow.nOffsetY;

    DibImage mask;
    // The mask comes before dst.Create, so a failure up to here leaves dst as it was.
    if (!ShadowMask(src, shadow.nSmooth, mask)) return false;
    if (!dst.Create(width, height, kShadowBitCount) || !Is32Bit(dst)) return false;
    DIFillColor32(&dst, PackedColour(shadow.crShadow));
    // A negative offset moves the picture instead of the shadow: ox = -5 puts the shadow at x = 0
    // and the picture at x = 5.
    BltMaskEx8(&dst, &mask, std::max(ox, 0), std::max(oy, 0), kWhole, kWhole, 0, 0, shadow.nAlpha);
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
