// The calls that this layer's filters over a replicated border stand for: a work image of the
// source widened by columns on the left and right and rows above and below, the border copy into
// it, then the filter from the source's first pixel there, stopping at the first refusal.
#pragma once

#include <ipp_border_copy.h>
#include <ipp_core.h>

#include <cstdint>

// filter(region, step) runs the filter from the work image.
template <typename Filter>
IppStatus ThroughWorkImage(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows, Filter&& filter) {
    const int64_t wideWidth = int64_t{srcSize.width} + 2 * int64_t{columns};
    const int64_t wideHeight = int64_t{srcSize.height} + 2 * int64_t{rows};
    if (wideWidth > INT32_MAX || wideHeight > INT32_MAX) return ippStsErr;
    const IppiSize wide{static_cast<int>(wideWidth), static_cast<int>(wideHeight)};
    int step = 0;
    Ipp8u* work = ippiMalloc_8u_C4(wide.width, wide.height, &step);
    if (!work) return ippStsErr;
    IppStatus status = ippiCopyReplicateBorder_8u_C4R(src, srcStep, srcSize, work, step, wide, rows, columns);
    if (status == ippStsNoErr) status = filter(work + rows * std::ptrdiff_t(step) + 4 * std::ptrdiff_t(columns), step);
    ippiFree(work);
    return status;
}
