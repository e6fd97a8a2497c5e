// Grey from 4-channel pixels: the scalar weighted sum and the primitives.
#include "ipp_gray.h"

#include "colour/colour_pixels.h"
#include "colour/colour_rows.h"
#include "colour/colour_weights.h"
#include "core/roi.h"

using kxipp::RowAt;

namespace kxipp {

// Weighs bytes 0, 1 and 2 of a pixel in fixed point, the shift dropping the fraction. The two
// primitives below do not call it directly: they check their arguments, take a row function from
// the picked table and run it over each row.
Ipp8u GreyOf(const Ipp8u* pixel) {
    return static_cast<Ipp8u>((kGreyRed * pixel[0] + kGreyGreen * pixel[1] + kGreyBlue * pixel[2]) >> kGreyBits);
}

}  // namespace kxipp

IppStatus ippiRGBToGray_8u_AC4C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    const auto greyRow = kxipp::PickColourRows().grey;
    for (int y = 0; y < roiSize.height; ++y) greyRow(RowAt(pSrc, srcStep, y), RowAt(pDst, dstStep, y), roiSize.width);
    return ippStsNoErr;
}

namespace kxipp {

// Unlike the one-channel form, this writes four bytes a pixel: the grey three times, then
// kOpaqueAlpha, so pDst needs rows of 4 * width bytes.
IppStatus RGBToGrayOpaque(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (IsEmpty(roiSize)) return ippStsSizeErr;
    const auto greyRow = PickColourRows().greyPixels;
    for (int y = 0; y < roiSize.height; ++y) {
        greyRow(RowAt(pSrc, srcStep, y), RowAt(pDst, dstStep, y), roiSize.width, kOpaqueAlpha);
    }
    return ippStsNoErr;
}

}  // namespace kxipp
