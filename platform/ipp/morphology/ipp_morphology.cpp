// 3 x 3 minimum and maximum, separably: down the three rows, then across three columns.
#include "ipp_morphology.h"

#include "filters/filter_args.h"
#include "filters/row_window.h"
#include "morphology/pick_rows.h"

#include <memory>
#include <new>

using kxipp::kPixelBytes;

namespace {

// Bytes of each pixel that a form writes.
enum class Bytes { All, Colour };

enum class Extreme { Min, Max };

IppStatus Morph3x3(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, Extreme extreme,
                   Bytes written) {
    IppStatus status = kxipp::CheckFilterArgs(src, srcStep, dst, dstStep, roi);
    if (status != ippStsNoErr) return status;
    if (!kxipp::RingFitsStep(roi, srcStep) || !kxipp::RingFitsStep(roi, dstStep)) return ippStsStrideErr;

    const kxipp::MorphRows& kernels = kxipp::PickMorphRows();
    const kxipp::PickRows& pick = extreme == Extreme::Min ? kernels.min : kernels.max;
    const std::ptrdiff_t bytes = std::ptrdiff_t{kPixelBytes} * roi.width;
    const std::ptrdiff_t widenedBytes = bytes + 2 * kPixelBytes;
    // The picks down the row widened by a pixel each side, then the result row (when alpha is kept).
    const std::unique_ptr<Ipp8u[]> scratch(new (std::nothrow) Ipp8u[widenedBytes + bytes]);
    if (!scratch) return ippStsMemAllocErr;
    Ipp8u* const column = scratch.get();
    Ipp8u* const result = column + widenedBytes;
    const bool done =
        kxipp::ForEachRowWindow(src, srcStep, dst, dstStep, roi, {1, 1}, [&](const Ipp8u* const* rows, Ipp8u* out) {
            const Ipp8u* const widened[3] = {rows[0] - kPixelBytes, rows[1] - kPixelBytes, rows[2] - kPixelBytes};
            pick.down(widened, 3, column, widenedBytes);
            if (written == Bytes::All) {
                pick.across(column, 3, out, bytes);
            } else {
                pick.across(column, 3, result, bytes);
                kernels.colour(result, out, bytes);
            }
        });
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

}  // namespace

IppStatus ippiErode3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3(pSrc, srcStep, pDst, dstStep, roiSize, Extreme::Min, Bytes::All);
}

IppStatus ippiDilate3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3(pSrc, srcStep, pDst, dstStep, roiSize, Extreme::Max, Bytes::All);
}

IppStatus ippiErode3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3(pSrc, srcStep, pDst, dstStep, roiSize, Extreme::Min, Bytes::Colour);
}

IppStatus ippiDilate3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3(pSrc, srcStep, pDst, dstStep, roiSize, Extreme::Max, Bytes::Colour);
}

IppStatus ippiDilate3x3_8u_C4IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize) {
    return Morph3x3(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, Extreme::Max, Bytes::All);
}
