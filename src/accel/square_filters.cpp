// The median and mean over a square of a given radius, and the selector over the smoothing filters.
#include <rastrelle/accel_filters.h>

#include "accel/accel_images.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"

#include <ipp_filter_box.h>
#include <ipp_filter_median.h>

using namespace rastrelle;

namespace {

// This layer's form of a filter over S with its edge replicated r pixels around it (the IPP
// layer reads S through its edge instead of copying it into a work image), into the whole of D.
using ReplicatedSquare = IppStatus (*)(const Ipp8u*, int, IppiSize, Ipp8u*, int, IppiSize, int);

// The filter refuses what the work image, the border fill and the filter itself would refuse, in
// their order: a negative radius stops at the border fill, which refuses a negative border.
int RunSquare(void* destination, void* source, int r, ReplicatedSquare filter) {
    if (!PassStandardChecks(destination, source)) return 0;
    const Image32 s = *As32Bit(source);
    const Image32 d = *As32Bit(destination);
    if (!HoldsRegionOf(s, d)) return 0;
    const IppStatus status = filter(s.bits, s.pitch, s.Size(), d.bits, d.pitch, d.Size(), r);
    return status < 0 ? LogFailure(status) : 1;
}

}  // namespace

int FilterMedian(void* d, void* s, int nRadius) {
    if (nRadius < 0) return 0;
    return RunSquare(d, s, nRadius, kxipp::FilterMedianReplicated);
}

int FilterBox(void* d, void* s, int nRadius) { return RunSquare(d, s, nRadius, kxipp::FilterBoxReplicated); }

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
