// The row loops of the colour conversions: V::kCount pixels at a time through a lane kernel, the
// rest of the row one pixel (or block) at a time through the scalar conversion, which is also
// the whole of the scalar forms.
#pragma once

#include "colour/colour_pixels.h"
#include "colour/colour_rows.h"
#include "colour/grey_ycbcr_lanes.h"

#include <cstdint>

namespace kxipp {

// Asks for the bytes a little ahead of p. On a large frame, two rows walked side by side (with their
// outputs) outrun the processor's own prefetch: asking ahead in the pixel rows takes a quarter or
// more off a 3840 x 2160 conversion. A single row needs no help.
inline void PrefetchAhead(const void* p) {
    constexpr uintptr_t kAhead = 2048;
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + kAhead));
}

constexpr int32_t AlphaBits(Ipp8u alpha) { return static_cast<int32_t>(uint32_t{alpha} << 24); }

// Pixels from..width-1 of a row one at a time; byte 3 kept or set to alpha.
template <void (*Pixel)(const Ipp8u*, Ipp8u*), Alpha kAlpha>
void PixelsOneByOne(const Ipp8u* src, Ipp8u* dst, int from, int width, Ipp8u alpha) {
    for (int x = from; x < width; ++x) {
        Pixel(src + 4 * x, dst + 4 * x);
        if constexpr (kAlpha == Alpha::kSet) dst[4 * x + 3] = alpha;
    }
}

template <void (*Pixel)(const Ipp8u*, Ipp8u*), Alpha kAlpha>
void ScalarPixelRow(const Ipp8u* src, Ipp8u* dst, int width, Ipp8u alpha) {
    PixelsOneByOne<Pixel, kAlpha>(src, dst, 0, width, alpha);
}

// Byte 3 of each pixel: dst's, or alpha.
template <typename V, Alpha kAlpha>
V AlphaOf(const Ipp8u* dst, Ipp8u alpha) {
    if constexpr (kAlpha == Alpha::kKept) return V::Load(dst) & V::Splat(AlphaBits(0xFF));
    return V::Splat(AlphaBits(alpha));
}

// The alpha of each pixel as a value 0..255: dst's, or alpha.
template <typename V, Alpha kAlpha>
V AlphaValues(const Ipp8u* dst, Ipp8u alpha) {
    if constexpr (kAlpha == Alpha::kKept) return Shr<24>(V::Load(dst));
    return V::Splat(alpha);
}

// Convert maps lanes of pixels to lanes whose byte 3 is 0.
template <typename V, V (*Convert)(V), void (*Pixel)(const Ipp8u*, Ipp8u*), Alpha kAlpha>
void LanePixelRow(const Ipp8u* src, Ipp8u* dst, int width, Ipp8u alpha) {
    int x = 0;
    for (; x + V::kCount <= width; x += V::kCount) {
        Store(dst + 4 * x, Convert(V::Load(src + 4 * x)) | AlphaOf<V, kAlpha>(dst + 4 * x, alpha));
    }
    PixelsOneByOne<Pixel, kAlpha>(src, dst, x, width, alpha);
}

// The greys of pixels from..width-1 of a row, one at a time.
inline void GreysOneByOne(const Ipp8u* src, Ipp8u* dst, int from, int width) {
    for (int x = from; x < width; ++x) dst[x] = GreyOf(src + 4 * x);
}

inline void ScalarGreyRow(const Ipp8u* src, Ipp8u* dst, int width) { GreysOneByOne(src, dst, 0, width); }

template <typename V>
void LaneGreyRow(const Ipp8u* src, Ipp8u* dst, int width) {
    int x = 0;
    for (; x + 2 * V::kCount <= width; x += 2 * V::kCount) {
        StoreBytes(dst + x, grey_ycbcr_lanes::Grey(V::Load(src + 4 * x)),
                   grey_ycbcr_lanes::Grey(V::Load(src + 4 * (x + V::kCount))));
    }
    GreysOneByOne(src, dst, x, width);
}

inline void GreyPixel(const Ipp8u* in, Ipp8u* out) { out[0] = out[1] = out[2] = GreyOf(in); }

// Blocks from column from on (from and width even).
inline void ToYCbCrBlocks(const Ipp8u* above, const Ipp8u* below, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr,
                          int from, int width) {
    for (int x = from; x < width; x += 2) ToYCbCrBlock(above, below, x, yAbove, yBelow, cb + x / 2, cr + x / 2);
}

inline void ScalarToYCbCr(const Ipp8u* above, const Ipp8u* below, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr,
                          int width) {
    ToYCbCrBlocks(above, below, yAbove, yBelow, cb, cr, 0, width);
}

// 2 x V::kCount pixels of each row a step: four vectors of Y, one of each chroma.
template <typename V>
void LaneToYCbCr(const Ipp8u* above, const Ipp8u* below, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr,
                 int width) {
    using namespace grey_ycbcr_lanes;
    constexpr int n = V::kCount;
    int x = 0;
    for (; x + 2 * n <= width; x += 2 * n) {
        PrefetchAhead(above + 4 * x);
        PrefetchAhead(below + 4 * x);
        const V a0 = V::Load(above + 4 * x), a1 = V::Load(above + 4 * (x + n));
        const V b0 = V::Load(below + 4 * x), b1 = V::Load(below + 4 * (x + n));
        StoreBytes(yAbove + x, Luma(a0), Luma(a1));
        StoreBytes(yBelow + x, Luma(b0), Luma(b1));
        const V evens = PairSums(EvenBytes(a0) + EvenBytes(b0), EvenBytes(a1) + EvenBytes(b1));
        const V odds = PairSums(OddBytes(a0) + OddBytes(b0), OddBytes(a1) + OddBytes(b1));
        StoreBytes(cb + x / 2, Chroma<kCbWeights>(evens, odds));
        StoreBytes(cr + x / 2, Chroma<kCrWeights>(evens, odds));
    }
    ToYCbCrBlocks(above, below, yAbove, yBelow, cb, cr, x, width);
}

// Pixels from..width-1 of one row from its Y samples and its blocks' chroma samples.
template <Alpha kAlpha>
void FromYCbCrPixels(const Ipp8u* luma, const Ipp8u* cb, const Ipp8u* cr, Ipp8u* out, int from, int width,
                     Ipp8u alpha) {
    for (int x = from; x < width; ++x) {
        FromYCbCrPixel(luma[x], cb[x / 2], cr[x / 2], out + 4 * x);
        if constexpr (kAlpha == Alpha::kSet) out[4 * x + 3] = alpha;
    }
}

template <Alpha kAlpha>
void ScalarFromYCbCr(const Ipp8u* yAbove, const Ipp8u* yBelow, const Ipp8u* cb, const Ipp8u* cr, Ipp8u* above,
                     Ipp8u* below, int width, Ipp8u alpha) {
    FromYCbCrPixels<kAlpha>(yAbove, cb, cr, above, 0, width, alpha);
    FromYCbCrPixels<kAlpha>(yBelow, cb, cr, below, 0, width, alpha);
}

// V::kCount pixels of both rows a step, the chroma terms shared by the two.
template <typename V, Alpha kAlpha>
void LaneFromYCbCr(const Ipp8u* yAbove, const Ipp8u* yBelow, const Ipp8u* cb, const Ipp8u* cr, Ipp8u* above,
                   Ipp8u* below, int width, Ipp8u alpha) {
    using namespace grey_ycbcr_lanes;
    int x = 0;
    for (; x + V::kCount <= width; x += V::kCount) {
        PrefetchAhead(above + 4 * x);
        PrefetchAhead(below + 4 * x);
        const ChromaTerms<V> terms = ChromaTermsOf(V::LoadBytePairs(cb + x / 2), V::LoadBytePairs(cr + x / 2));
        Store(above + 4 * x, FromYCbCr(V::LoadBytes(yAbove + x), terms, AlphaValues<V, kAlpha>(above + 4 * x, alpha)));
        Store(below + 4 * x, FromYCbCr(V::LoadBytes(yBelow + x), terms, AlphaValues<V, kAlpha>(below + 4 * x, alpha)));
    }
    FromYCbCrPixels<kAlpha>(yAbove, cb, cr, above, x, width, alpha);
    FromYCbCrPixels<kAlpha>(yBelow, cb, cr, below, x, width, alpha);
}

}  // namespace kxipp
