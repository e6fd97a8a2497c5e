// The pixel loop shared by the warps: every destination pixel of the region whose centre maps back
// into the source area is sampled there by linear interpolation. Each row is first cut to the span
// of pixels its mapping can reach; the pixels of that span run through the row form picked for the
// processor, several at a time, and agree byte for byte with the scalar reference.
#pragma once

#include "geometry/bilinear_sample.h"
#include "geometry/warp_geometry.h"
#include "ipp_types.h"

namespace kxipp {

struct WarpJob {
    const Ipp8u* src;
    int srcStep;
    SampleArea area;            // the closed rectangle of source pixel centres that may be sampled
    Ipp8u* dst;
    int dstStep;
    IppiRect dstRoi;
    Map toSource;               // destination pixel centre to source position (affine: last row 0, 0, 1)
    const Point* clip;          // a convex source quadrilateral the position must lie in, or null
    bool smooth;
};

// Statuses of the arguments every warp shares, in this order: ippStsNullPtrErr, ippStsSizeErr (a
// width or height of 0 or less), ippStsStepErr (a step of 0 or less), ippStsInterpolationErr (not
// linear, nearest or cubic, or a flag other than IPPI_SMOOTH_EDGE), ippStsNotSupportedModeErr
// (nearest or cubic).
IppStatus CheckWarpCall(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, const Ipp8u* pDst,
                        int dstStep, IppiRect dstRoi, int interpolation);

// A job without its map, area and clip yet.
WarpJob NewWarpJob(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiRect dstRoi, int interpolation);

// Cuts srcRoi to the source image for the job's area and writes its pixels. Statuses:
// ippStsWrongIntersectROI when srcRoi misses the image, ippStsRectErr when the area is one pixel
// wide or high, ippStsWrongIntersectQuad when there was no pixel to write, else accepted.
IppStatus RunWarp(WarpJob& job, IppiSize srcSize, IppiRect srcRoi, IppStatus accepted);

}  // namespace kxipp
