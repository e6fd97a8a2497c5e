// 3 x 3 minimum and maximum, separably: across the three rows, then across three columns.
#include "ipp_morphology.h"

#include "filters/filter_args.h"
#include "morphology/min_max.h"
#include "filters/row_window.h"

#include <algorithm>
#include <memory>
#include <new>

using kxipp::kPixelBytes;
using kxipp::Maximum;
using kxipp::Minimum;

namespace {

// Bytes of each pixel that a form writes.
enum class Bytes { All, Colour };

template <typename Pick>
IppStatus Morph3x3(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, Bytes written) {
    IppStatus status = kxipp::CheckFilterArgs(src, srcStep, dst, dstStep, roi);
    if (status != ippStsNoErr) return status;
    if (!kxipp::RingFitsStep(roi, srcStep) || !kxipp::RingFitsStep(roi, dstStep)) return ippStsStrideErr;

    const Pick pick;
    const int bytes = kPixelBytes * roi.width;
    // The column picks over the widened row, then the result row (used when alpha is kept).
    const std::unique_ptr<Ipp8u[]> scratch(new (std::nothrow) Ipp8u[2 * (bytes + 2 * kPixelBytes)]);
    if (!scratch) return ippStsMemAllocErr;
    Ipp8u* const column = scratch.get() + kPixelBytes;
    Ipp8u* const result = column + bytes + 2 * kPixelBytes;
    const bool done =
        kxipp::ForEachRowWindow(src, srcStep, dst, dstStep, roi, {1, 1}, [&](const Ipp8u* const* rows, Ipp8u* out) {
            for (int i = -kPixelBytes; i < bytes + kPixelBytes; ++i)
                column[i] = pick(pick(rows[0][i], rows[1][i]), rows[2][i]);
            Ipp8u* target = written == Bytes::All ? out : result;
            for (int i = 0; i < bytes; ++i)
                target[i] = pick(pick(column[i - kPixelBytes], column[i]), column[i + kPixelBytes]);
            if (written == Bytes::Colour) {
                for (int p = 0; p < bytes; p += kPixelBytes) std::copy_n(result + p, 3, out + p);
            }
        });
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

}  // namespace

IppStatus ippiErode3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3<Minimum>(pSrc, srcStep, pDst, dstStep, roiSize, Bytes::All);
}

IppStatus ippiDilate3x3_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3<Maximum>(pSrc, srcStep, pDst, dstStep, roiSize, Bytes::All);
}

IppStatus ippiErode3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3<Minimum>(pSrc, srcStep, pDst, dstStep, roiSize, Bytes::Colour);
}

IppStatus ippiDilate3x3_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    return Morph3x3<Maximum>(pSrc, srcStep, pDst, dstStep, roiSize, Bytes::Colour);
}

IppStatus ippiDilate3x3_8u_C4IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize) {
    return Morph3x3<Maximum>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, Bytes::All);
}
