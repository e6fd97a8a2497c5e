// The repeatable 3-pixel filters: the source is copied once into a work image with a one-pixel
// border of its replicated edge, every pass filters the work image in place (the ring is not
// refreshed between passes), and the result is copied into the destination. Where the IPP layer
// has its own form of a single pass over the replicated edge, one pass reads S through its edge
// and writes D directly, with the refusals and statuses of the work image, fill, pass and copy.
#include <rastrelle/accel_filters.h>
#include <rastrelle/fills_blits.h>

#include "accel/accel_images.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"
#include "accel/work_image.h"

#include <ipp_border_copy.h>
#include <ipp_copy.h>
#include <ipp_filter_fixed.h>
#include <ipp_filter_median.h>

using namespace rastrelle;

namespace {

constexpr unsigned int kOpaqueBlack = 0xFF000000u;

using PassFunction = IppStatus (*)(Ipp8u* region, int step, IppiSize size);
using OnePassFunction = IppStatus (*)(const Ipp8u* src, int srcStep, IppiSize size, Ipp8u* dst, int dstStep);

struct PassFilter {
    int borderColumns;  // on each side of the work image
    int borderRows;
    PassFunction pass;
    bool fillOpaqueBlack;  // fill the destination before the passes
    OnePassFunction onePass = nullptr;  // a single pass from S into D, where there is one
};

int RunPasses(void* destination, void* source, int passes, const PassFilter& filter) {
    if (!PassStandardChecks(destination, source) || passes < 0) return 0;
    const Image32 s = *As32Bit(source);
    const Image32 d = *As32Bit(destination);
    if (!HoldsRegionOf(d, s)) return 0;
    if (passes == 1 && filter.onePass) {
        const IppStatus status = filter.onePass(s.bits, s.pitch, s.Size(), d.bits, d.pitch);
        return status < 0 ? LogFailure(status) : 1;
    }

    const WorkImage work(int64_t{s.width} + 2 * filter.borderColumns, int64_t{s.height} + 2 * filter.borderRows);
    if (!work) return LogFailure(ippStsErr);
    IppStatus status = ippiCopyReplicateBorder_8u_C4R(s.bits, s.pitch, s.Size(), work.Bits(), work.Step(), work.Size(),
                                                      filter.borderRows, filter.borderColumns);
    if (status < 0) return LogFailure(status);
    if (filter.fillOpaqueBlack) DIFillColor32(destination, kOpaqueBlack);

    Ipp8u* const region = work.At(filter.borderColumns, filter.borderRows);
    for (int i = 0; i < passes && status >= 0; ++i) status = filter.pass(region, work.Step(), s.Size());
    if (status < 0) return LogFailure(status);
    status = ippiCopy_8u_C4R(region, work.Step(), d.bits, d.pitch, s.Size());
    return status < 0 ? LogFailure(status) : 1;
}

// Each pass filters the region in place.
IppStatus SharpenPass(Ipp8u* p, int step, IppiSize size) { return ippiFilterSharpen_8u_C4R(p, step, p, step, size); }
IppStatus GaussPass(Ipp8u* p, int step, IppiSize size) {
    return ippiFilterGauss_8u_C4R(p, step, p, step, size, ippMskSize3x3);
}
IppStatus MedianCrossPass(Ipp8u* p, int step, IppiSize size) {
    return ippiFilterMedianCross_8u_AC4R(p, step, p, step, size, ippMskSize3x3);
}
IppStatus MedianVertPass(Ipp8u* p, int step, IppiSize size) {
    return ippiFilterMedianVert_8u_C4R(p, step, p, step, size, ippMskSize1x3);
}
IppStatus MedianHorzPass(Ipp8u* p, int step, IppiSize size) {
    return ippiFilterMedianHoriz_8u_C4R(p, step, p, step, size, ippMskSize3x1);
}

constexpr PassFilter kSharpen{1, 1, SharpenPass, false};
constexpr PassFilter kGauss{1, 1, GaussPass, false, kxipp::FilterGaussReplicated};
constexpr PassFilter kMedianCross{1, 1, MedianCrossPass, true};
constexpr PassFilter kMedianVert{0, 1, MedianVertPass, false};
constexpr PassFilter kMedianHorz{1, 0, MedianHorzPass, false};

}  // namespace

extern "C" int FilterSharpen(void* d, void* s, int nPasses) { return RunPasses(d, s, nPasses, kSharpen); }
int FilterGauss(void* d, void* s, int nPasses) { return RunPasses(d, s, nPasses, kGauss); }
int FilterMediaCross(void* d, void* s, int nPasses) { return RunPasses(d, s, nPasses, kMedianCross); }
int FilterMediaVert(void* d, void* s, int nPasses) { return RunPasses(d, s, nPasses, kMedianVert); }
int FilterMediaHorz(void* d, void* s, int nPasses) { return RunPasses(d, s, nPasses, kMedianHorz); }
