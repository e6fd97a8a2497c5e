// The row forms of the colour conversions, one table per instruction-set level; every level gives
// the bytes of the scalar conversions in colour/colour_pixels.h. Pixels are 4 bytes; a row form
// writes bytes 0, 1, 2 of each destination pixel and, by its Alpha, keeps byte 3 or sets it.
#pragma once

#include "ipp_types.h"

namespace kxipp {

enum class Alpha { kKept, kSet };
inline constexpr Ipp8u kOpaqueAlpha = 255;
enum class HsvHls { kRgbToHsv, kHsvToRgb, kRgbToHls, kHlsToRgb };

struct ColourRows {
    // width pixels of src converted into dst; alpha is the value an Alpha::kSet form writes.
    using PixelRow = void (*)(const Ipp8u* src, Ipp8u* dst, int width, Ipp8u alpha);
    PixelRow hsvHls[4][2];  // [HsvHls][Alpha]
    // The grey of each pixel: one byte per pixel, or in bytes 0, 1, 2 of a pixel with alpha set.
    void (*grey)(const Ipp8u* src, Ipp8u* dst, int width);
    PixelRow greyPixels;
    // Two rows of an even width of B, G, R pixels and the Y, Cb and Cr samples of their blocks.
    void (*toYCbCr)(const Ipp8u* above, const Ipp8u* below, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr,
                    int width);
    void (*fromYCbCr[2])(const Ipp8u* yAbove, const Ipp8u* yBelow, const Ipp8u* cb, const Ipp8u* cr, Ipp8u* above,
                         Ipp8u* below, int width, Ipp8u alpha);  // [Alpha]

    PixelRow HsvHlsRow(HsvHls conversion, Alpha alpha) const {
        return hsvHls[static_cast<int>(conversion)][static_cast<int>(alpha)];
    }
};

extern const ColourRows kScalarColourRows;
extern const ColourRows kSse2ColourRows;
extern const ColourRows kAvx2ColourRows;

// The rows of the level in force.
const ColourRows& PickColourRows();

}  // namespace kxipp
