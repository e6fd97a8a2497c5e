// The three-pixel and cross medians, run over row windows.
#include "ipp_filter_median.h"

#include "filters/filter_args.h"
#include "filters/median_rows.h"
#include "filters/row_window.h"

using kxipp::kPixelBytes;

namespace {

// The shared body of the three entry points, which differ only in the accepted mask, the reach and
// the kernel. The reach must cover everything the kernel reads: it sets how many rows the window
// holds, how far each row is readable past its ends, and whether source and destination count as
// overlapping.
template <typename Kernel>
IppStatus RunSmallMedian(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, IppiMaskSize mask,
                         IppiMaskSize accepted, kxipp::Reach reach, Kernel kernel) {
    const IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, roi);
    if (status != ippStsNoErr) return status;
    if (mask != accepted) return ippStsMaskSizeErr;
    const kxipp::MedianRows& kernels = kxipp::PickMedianRows();
    // The kernels count bytes, not pixels: a region 10 pixels wide gives 40.
    const int bytes = kPixelBytes * roi.width;
    const bool done = kxipp::ForEachRowWindow(pSrc, srcStep, pDst, dstStep, roi, reach,
                                              [&](const Ipp8u* const* rows, Ipp8u* out) {
                                                  kernel(kernels, rows, out, bytes);
                                              });
    // The window reports false only when its row copies cannot be allocated, and that happens
    // before the first kernel call, so the destination is still unwritten.
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

}  // namespace

IppStatus ippiFilterMedianVert_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                      IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize1x3, {0, 1},
                          [](const kxipp::MedianRows& k, const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              k.three(rows[0], rows[1], rows[2], out, bytes);
                          });
}

IppStatus ippiFilterMedianHoriz_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                       IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize3x1, {1, 0},
                          [](const kxipp::MedianRows& k, const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              // The window holds a single row, passed three times a pixel apart,
                              // so each byte meets the same channel of its neighbours. The reach
                              // of one column keeps the 4 bytes before and after the row readable.
                              k.three(rows[0] - kPixelBytes, rows[0], rows[0] + kPixelBytes, out, bytes);
                          });
}

IppStatus ippiFilterMedianCross_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                        IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize3x3, {1, 1},
                          [](const kxipp::MedianRows& k, const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              k.cross(rows[0], rows[1], rows[2], out, bytes);
                          });
}
