// YCbCr 4:2:0 to and from 4-channel B, G, R pixels: the scalar block and pixel conversions and
// the primitives, two rows (one row of chroma blocks) at a time.
#include "ipp_ycbcr420.h"

#include "colour/colour_pixels.h"
#include "colour/colour_rows.h"
#include "colour/colour_weights.h"
#include "core/roi.h"

#include <algorithm>
#include <cstdint>

using kxipp::RowAt;

namespace {

// Converts between packed pixels and three planes in which each 2 x 2 block of pixels shares one
// cb and one cr sample. Both directions check their arguments through CheckPlanar, pick a row
// function once and hand it two pixel rows with the matching chroma row. The block and pixel
// functions are the scalar arithmetic, which the lane rows also use for the columns left over at
// the end.
inline Ipp8u Saturate(int32_t v) { return static_cast<Ipp8u>(std::clamp(v, 0, 255)); }

// Null pointers first, then a size below 2, then the warning for an odd size.
template <typename Plane>
IppStatus CheckPlanar(Plane* const* planes, const int* steps, const void* packed, IppiSize roi) {
    if (!planes || !steps || !packed || !planes[0] || !planes[1] || !planes[2]) return ippStsNullPtrErr;
    if (roi.width < 2 || roi.height < 2) return ippStsSizeErr;
    // The odd-size status is a warning: callers stop only on a negative status, so they still
    // convert the even area and return this at the end.
    return (roi.width | roi.height) & 1 ? ippStsDoubleSize : ippStsNoErr;
}

// Every pixel of the largest even area from the planes, byte 3 kept or set to aval.
IppStatus FromPlanes(kxipp::Alpha alpha, const Ipp8u* const pSrc[3], const int srcStep[3], Ipp8u* pDst, int dstStep,
                     IppiSize roiSize, Ipp8u aval) {
    const IppStatus status = CheckPlanar(pSrc, srcStep, pDst, roiSize);
    if (status < 0) return status;
    const auto fromYCbCr = kxipp::PickColourRows().fromYCbCr[static_cast<int>(alpha)];
    // An odd last row or column is left out: a 5 x 5 region converts 4 x 4 pixels, reading 2 x 2
    // samples of each chroma plane.
    for (int row = 0; row + 1 < roiSize.height; row += 2) {
        const int block = row / 2;
        fromYCbCr(RowAt(pSrc[0], srcStep[0], row), RowAt(pSrc[0], srcStep[0], row + 1),
                  RowAt(pSrc[1], srcStep[1], block), RowAt(pSrc[2], srcStep[2], block), RowAt(pDst, dstStep, row),
                  RowAt(pDst, dstStep, row + 1), roiSize.width & ~1, aval);
    }
    return status;
}

}  // namespace

namespace kxipp {

// Converts the block whose left column is x, which must be even. The luma pointers are row starts,
// indexed by x here, while cb and cr already point at the block's own sample.
void ToYCbCrBlock(const Ipp8u* above, const Ipp8u* below, int x, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr) {
    const Ipp8u* pixels[4] = {above + 4 * x, above + 4 * x + 4, below + 4 * x, below + 4 * x + 4};
    Ipp8u* luma[4] = {yAbove + x, yAbove + x + 1, yBelow + x, yBelow + x + 1};
    int32_t sumCb = 0, sumCr = 0;
    for (int i = 0; i < 4; ++i) {
        *luma[i] = Saturate(kLumaOffset + ((kYWeights.Of(pixels[i]) + kYCbCrHalf) >> kYCbCrBits));
        // The chroma sums stay unrounded over the four pixels; the wider shift below divides by
        // the weights' scale and by 4 at once, so rounding happens a single time.
        sumCb += kCbWeights.Of(pixels[i]);
        sumCr += kCrWeights.Of(pixels[i]);
    }
    constexpr int kShift = kYCbCrBits + kBlockPixelsBits;
    constexpr int32_t kBlockHalf = 1 << (kShift - 1);
    *cb = Saturate(kChromaOffset + ((sumCb + kBlockHalf) >> kShift));
    *cr = Saturate(kChromaOffset + ((sumCr + kBlockHalf) >> kShift));
}

void FromYCbCrPixel(int32_t y, int32_t cb, int32_t cr, Ipp8u* out) {
    // The rounding half is added here once, since all three channels start from this term.
    const int32_t luma = kLumaScale * (y - kLumaOffset) + kYCbCrHalf;
    cb -= kChromaOffset;
    cr -= kChromaOffset;
    // Sums can fall below 0 or pass 255 for samples that match no RGB colour, so each channel is
    // clamped after the shift. Byte 3 is left to the caller.
    out[0] = Saturate((luma + kBlueFromCb * cb) >> kYCbCrBits);
    out[1] = Saturate((luma + kGreenFromCr * cr + kGreenFromCb * cb) >> kYCbCrBits);
    out[2] = Saturate((luma + kRedFromCr * cr) >> kYCbCrBits);
}

IppStatus YCbCr420ToBGRKeepAlpha(const Ipp8u* const pSrc[3], const int srcStep[3], Ipp8u* pDst, int dstStep,
                                 IppiSize roiSize) {
    // The 0 is a filler for aval, which the rows with kept alpha do not use.
    return FromPlanes(Alpha::kKept, pSrc, srcStep, pDst, dstStep, roiSize, 0);
}

}  // namespace kxipp

IppStatus ippiBGRToYCbCr420_8u_AC4P3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst[3], int dstStep[3],
                                      IppiSize roiSize) {
    const IppStatus status = CheckPlanar(pDst, dstStep, pSrc, roiSize);
    if (status < 0) return status;
    const auto toYCbCr = kxipp::PickColourRows().toYCbCr;
    // Each step reads two pixel rows and writes two luma rows but one row of each chroma plane,
    // hence the halved index.
    for (int row = 0; row + 1 < roiSize.height; row += 2) {
        const int block = row / 2;
        toYCbCr(RowAt(pSrc, srcStep, row), RowAt(pSrc, srcStep, row + 1), RowAt(pDst[0], dstStep[0], row),
                RowAt(pDst[0], dstStep[0], row + 1), RowAt(pDst[1], dstStep[1], block),
                RowAt(pDst[2], dstStep[2], block), roiSize.width & ~1);
    }
    return status;
}

IppStatus ippiYCbCr420ToBGR_8u_P3C4R(const Ipp8u* pSrc[3], int srcStep[3], Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     Ipp8u aval) {
    return FromPlanes(kxipp::Alpha::kSet, pSrc, srcStep, pDst, dstStep, roiSize, aval);
}
