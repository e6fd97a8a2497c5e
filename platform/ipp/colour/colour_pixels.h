// The scalar colour conversions of single pixels and 2 x 2 blocks: the reference every vector
// form must match, and what converts the pixels a vector form leaves at the end of a row. Pixels
// are 4 bytes; only bytes 0, 1, 2 of an output pixel are written.
#pragma once

#include "ipp_types.h"

#include <cstdint>

namespace kxipp {

void RgbToHsvPixel(const Ipp8u* in, Ipp8u* out);
void HsvToRgbPixel(const Ipp8u* in, Ipp8u* out);
void RgbToHlsPixel(const Ipp8u* in, Ipp8u* out);
void HlsToRgbPixel(const Ipp8u* in, Ipp8u* out);

// The grey of bytes 0, 1, 2 taken as R, G, B.
Ipp8u GreyOf(const Ipp8u* pixel);

// The 2 x 2 block of B, G, R pixels whose top-left pixel is column x of rows above and below:
// its four Y samples at column x of yAbove and yBelow, its chroma samples at *cb and *cr.
void ToYCbCrBlock(const Ipp8u* above, const Ipp8u* below, int x, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr);
// Bytes 0, 1, 2 (B, G, R) of out from one Y sample and its block's chroma samples.
void FromYCbCrPixel(int32_t y, int32_t cb, int32_t cr, Ipp8u* out);

}  // namespace kxipp
