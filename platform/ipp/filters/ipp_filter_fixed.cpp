// The fixed 3 x 3 filters. The sharpen and the plain form of the Gauss filter sum each column of
// a row's window and then combine three column sums; the vector forms of the Gauss run the row
// passes of filters/gauss_rows.h.
#include "ipp_filter_fixed.h"

#include <kxipp/forms.h>

#include "filters/filter_args.h"
#include "filters/gauss_filter.h"
#include "filters/row_window.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

using kxipp::kPixelBytes;

namespace {

constexpr kxipp::Reach kRing{1, 1};

// Runs a separable 3 x 3 filter: columnSum(top, middle, bottom) at every byte of the widened row,
// then finish(left, centre, right, centreSource) for every byte of the region.
template <typename ColumnSum, typename Finish>
IppStatus RunSeparable3x3(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, ColumnSum columnSum,
                          Finish finish) {
    const int bytes = kPixelBytes * roi.width;
    const std::unique_ptr<int[]> sums(new (std::nothrow) int[bytes + 2 * kPixelBytes]);
    if (!sums) return ippStsMemAllocErr;
    int* const column = sums.get() + kPixelBytes;
    const bool done =
        kxipp::ForEachRowWindow(pSrc, srcStep, pDst, dstStep, roi, kRing, [&](const Ipp8u* const* rows, Ipp8u* out) {
            for (int i = -kPixelBytes; i < bytes + kPixelBytes; ++i)
                column[i] = columnSum(rows[0][i], rows[1][i], rows[2][i]);
            for (int i = 0; i < bytes; ++i) {
                out[i] =
                    static_cast<Ipp8u>(finish(column[i - kPixelBytes], column[i], column[i + kPixelBytes], rows[1][i]));
            }
        });
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

using GaussForm = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

IppStatus PlainGauss(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi) {
    return RunSeparable3x3(
        pSrc, srcStep, pDst, dstStep, roi, [](int a, int b, int c) { return a + 2 * b + c; },
        [](int left, int centre, int right, int) { return (left + 2 * centre + right + 8) >> 4; });
}

template <const kxipp::GaussRows& passes>
IppStatus GaussByRows(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi) {
    return kxipp::GaussOfRing(passes, pSrc, srcStep, pDst, dstStep, roi);
}

constexpr kxipp::Forms<GaussForm> kGaussForms{PlainGauss, GaussByRows<kxipp::kSse2GaussRows>,
                                              GaussByRows<kxipp::kAvx2GaussRows>};

}  // namespace

IppStatus ippiFilterSharpen_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    const IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, roiSize);
    if (status != ippStsNoErr) return status;
    // 16 c minus the eight neighbours is 17 c minus the 3 x 3 sum.
    return RunSeparable3x3(
        pSrc, srcStep, pDst, dstStep, roiSize, [](int a, int b, int c) { return a + b + c; },
        [](int left, int centre, int right, int source) {
            return std::clamp((17 * source - (left + centre + right) + 4) >> 3, 0, 255);
        });
}

IppStatus ippiFilterGauss_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                 IppiMaskSize mask) {
    const IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, roiSize);
    if (status != ippStsNoErr) return status;
    if (mask != ippMskSize3x3) return ippStsMaskSizeErr;
    return kxipp::Pick(kGaussForms)(pSrc, srcStep, pDst, dstStep, roiSize);
}
