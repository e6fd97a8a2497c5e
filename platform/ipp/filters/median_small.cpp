// The three-pixel and cross medians, run over row windows.
#include "ipp_filter_median.h"

#include "filters/filter_args.h"
#include "filters/row_window.h"

#include <algorithm>

using kxipp::kPixelBytes;

namespace {

inline Ipp8u Median3(Ipp8u a, Ipp8u b, Ipp8u c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// Of five values: the lower pair maximum and the upper pair minimum bracket the median with e.
inline Ipp8u Median5(Ipp8u a, Ipp8u b, Ipp8u c, Ipp8u d, Ipp8u e) {
    return Median3(e, std::max(std::min(a, b), std::min(c, d)), std::min(std::max(a, b), std::max(c, d)));
}

template <typename Kernel>
IppStatus RunSmallMedian(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roi, IppiMaskSize mask,
                         IppiMaskSize accepted, kxipp::Reach reach, Kernel kernel) {
    const IppStatus status = kxipp::CheckFilterArgs(pSrc, srcStep, pDst, dstStep, roi);
    if (status != ippStsNoErr) return status;
    if (mask != accepted) return ippStsMaskSizeErr;
    const int bytes = kPixelBytes * roi.width;
    const bool done = kxipp::ForEachRowWindow(pSrc, srcStep, pDst, dstStep, roi, reach,
                                              [&](const Ipp8u* const* rows, Ipp8u* out) { kernel(rows, out, bytes); });
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

}  // namespace

IppStatus ippiFilterMedianVert_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                      IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize1x3, {0, 1},
                          [](const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              for (int i = 0; i < bytes; ++i) out[i] = Median3(rows[0][i], rows[1][i], rows[2][i]);
                          });
}

IppStatus ippiFilterMedianHoriz_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                       IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize3x1, {1, 0},
                          [](const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              const Ipp8u* r = rows[0];
                              for (int i = 0; i < bytes; ++i)
                                  out[i] = Median3(r[i - kPixelBytes], r[i], r[i + kPixelBytes]);
                          });
}

IppStatus ippiFilterMedianCross_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                                        IppiMaskSize mask) {
    return RunSmallMedian(pSrc, srcStep, pDst, dstStep, dstRoiSize, mask, ippMskSize3x3, {1, 1},
                          [](const Ipp8u* const* rows, Ipp8u* out, int bytes) {
                              const Ipp8u *up = rows[0], *mid = rows[1], *down = rows[2];
                              for (int p = 0; p < bytes; p += kPixelBytes) {
                                  for (int i = p; i < p + 3; ++i) {
                                      out[i] =
                                          Median5(up[i], mid[i - kPixelBytes], mid[i], mid[i + kPixelBytes], down[i]);
                                  }
                              }
                          });
}
