#include "ipp_gray.h"

#include "core/roi.h"

#include <cstdint>

using kxipp::RowAt;

namespace {

constexpr uint32_t kRed = 19595, kGreen = 38470, kBlue = 7471;  // sum 1 << 16
constexpr int kWeightBits = 16;

}  // namespace

IppStatus ippiRGBToGray_8u_AC4C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    for (int y = 0; y < roiSize.height; ++y) {
        const Ipp8u* in = RowAt(pSrc, srcStep, y);
        Ipp8u* out = RowAt(pDst, dstStep, y);
        for (int x = 0; x < roiSize.width; ++x, in += 4) {
            out[x] = static_cast<Ipp8u>((kRed * in[0] + kGreen * in[1] + kBlue * in[2]) >> kWeightBits);
        }
    }
    return ippStsNoErr;
}
