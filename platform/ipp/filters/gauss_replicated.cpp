// The 3 x 3 Gauss over a replicated border, read through the source's edge at the vector levels;
// the plain level, and a destination that shares bytes with the source, take the work image.
// Apart from ipp_filter_fixed.cpp, whose entry points a test program may replace.
#include "ipp_filter_fixed.h"

#include <kxipp/forms.h>

#include "copy/replicated_work.h"
#include "filters/filter_args.h"
#include "filters/gauss_filter.h"

namespace {

using ReplicatedForm = IppStatus (*)(const Ipp8u*, int, IppiSize, Ipp8u*, int);

IppStatus ThroughWorkImage(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep) {
    const kxipp::ReplicatedWork work(src, srcStep, srcSize, 1, 1);
    if (!work) return ippStsErr;
    return ippiFilterGauss_8u_C4R(work.Region(), work.Step(), dst, dstStep, srcSize, ippMskSize3x3);
}

// No room for the sums stands for no room for the work image.
template <const kxipp::GaussRows& passes>
IppStatus ThroughEdge(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep) {
    const IppStatus status = kxipp::GaussOfReplicated(passes, src, srcStep, srcSize, dst, dstStep);
    return status == ippStsMemAllocErr ? ippStsErr : status;
}

constexpr kxipp::Forms<ReplicatedForm> kForms{ThroughWorkImage, ThroughEdge<kxipp::kSse2GaussRows>,
                                              ThroughEdge<kxipp::kAvx2GaussRows>};

}  // namespace

namespace kxipp {

IppStatus FilterGaussReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep) {
    const IppStatus status = CheckThroughWorkImage(pSrc, srcStep, srcSize, 1, 1, [&](const Ipp8u* work, int step) {
        return CheckFilterArgs(work, step, pDst, dstStep, srcSize);
    });
    if (status != ippStsNoErr) return status;
    if (!Disjoint(pSrc, srcStep, srcSize, pDst, dstStep, srcSize)) return ThroughWorkImage(pSrc, srcStep, srcSize, pDst, dstStep);
    return Pick(kForms)(pSrc, srcStep, srcSize, pDst, dstStep);
}

}  // namespace kxipp
