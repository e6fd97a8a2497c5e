// The mean of each colour channel over a 4-channel region.
#include "ipp_mean.h"

#include "core/roi.h"

#include <cstdint>

using kxipp::RowAt;

// Adds up bytes 0 to 2 of every pixel in 64-bit integers, so the sums are exact, and divides only
// at the end; byte 3 is skipped.
IppStatus ippiMean_8u_AC4R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f mean[3]) {
    if (!pSrc || !mean) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    uint64_t sums[3] = {0, 0, 0};
    for (int y = 0; y < roiSize.height; ++y) {
        const Ipp8u* p = RowAt(pSrc, srcStep, y);
        for (int x = 0; x < roiSize.width; ++x, p += 4) {
            for (int c = 0; c < 3; ++c) sums[c] += p[c];
        }
    }
    // Converting the width first makes the product a double, as width * height could overflow an
    // int.
    const double count = static_cast<double>(roiSize.width) * roiSize.height;
    for (int c = 0; c < 3; ++c) mean[c] = static_cast<double>(sums[c]) / count;
    return ippStsNoErr;
}
