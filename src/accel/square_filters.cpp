// The median and mean over a square of a given radius, and the selector over the smoothing filters.
#include <rastrelle/accel_filters.h>

#include "accel/accel_images.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"
#include "accel/square_mask.h"
#include "accel/work_image.h"

#include <ipp_border_copy.h>
#include <ipp_filter_box.h>
#include <ipp_filter_median.h>

using namespace rastrelle;

namespace {

using SquareFilter = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiSize, IppiPoint);

// S with its edge replicated r pixels around it, filtered into the whole of D (at most as large).
int RunSquare(void* destination, void* source, int r, SquareFilter filter) {
    if (!PassStandardChecks(destination, source)) return 0;
    const Image32 s = *As32Bit(source);
    const Image32 d = *As32Bit(destination);
    if (!HoldsRegionOf(s, d)) return 0;

    const WorkImage work(int64_t{s.width} + 2 * int64_t{r}, int64_t{s.height} + 2 * int64_t{r});
    if (!work) return LogFailure(ippStsErr);
    // A negative radius stops here: the border fill refuses a negative border.
    IppStatus status =
        ippiCopyReplicateBorder_8u_C4R(s.bits, s.pitch, s.Size(), work.Bits(), work.Step(), work.Size(), r, r);
    if (status < 0) return LogFailure(status);
    const SquareMask mask(r);
    status = filter(work.At(r, r), work.Step(), d.bits, d.pitch, d.Size(), mask.size, mask.anchor);
    return status < 0 ? LogFailure(status) : 1;
}

}  // namespace

// The IPP layer reads S through its replicated edge instead of copying it into a work image;
// it refuses what the work image, the border fill and the median would refuse, in their order.
int FilterMedian(void* d, void* s, int nRadius) {
    if (nRadius < 0 || !PassStandardChecks(d, s)) return 0;
    const Image32 src = *As32Bit(s);
    const Image32 dst = *As32Bit(d);
    if (!HoldsRegionOf(src, dst)) return 0;
    const IppStatus status =
        kxipp::FilterMedianReplicated(src.bits, src.pitch, src.Size(), dst.bits, dst.pitch, dst.Size(), nRadius);
    return status < 0 ? LogFailure(status) : 1;
}

int FilterBox(void* d, void* s, int nRadius) { return RunSquare(d, s, nRadius, ippiFilterBox_8u_C4R); }

extern "C" int SmoothImage(void* d, void* s, int type, int parameter) {
    if (!PassStandardChecks(d, s) || parameter < 0) return 0;
    switch (static_cast<unsigned int>(type)) {
        case SMOOTH_BOX:
            return FilterBox(d, s, parameter);
        case SMOOTH_MEDIAN_HORZ:
            return FilterMediaHorz(d, s, parameter);
        case SMOOTH_MEDIAN_VERT:
            return FilterMediaVert(d, s, parameter);
        case SMOOTH_MEDIAN_CROSS:
            return FilterMediaCross(d, s, parameter);
        case SMOOTH_GAUSS:
            return FilterGauss(d, s, parameter);
        default:
            return FilterMedian(d, s, parameter);
    }
}
