// The perspective warp between quadrilaterals, through the shared warp sampler.
#include "ipp_warp.h"

#include "geometry/warp_sampler.h"

using namespace kxipp;

// Checks the call and both quadrilaterals, derives the destination-to-source map, and runs the
// shared sampler clipped to the source quadrilateral.
IppStatus ippiWarpPerspectiveQuad_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi,
                                         const double srcQuad[4][2], Ipp8u* pDst, int dstStep, IppiRect dstRoi,
                                         const double dstQuad[4][2], int interpolation) {
    if (!srcQuad || !dstQuad) return ippStsNullPtrErr;
    if (const IppStatus s = CheckWarpCall(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, interpolation)) return s;
    if (!IsConvexQuad(srcQuad) || !IsConvexQuad(dstQuad)) return ippStsQuadErr;
    WarpJob job = NewWarpJob(pSrc, srcStep, pDst, dstStep, dstRoi, interpolation);
    // The destination comes first, so the result already maps back to the source and needs no
    // inversion. Four vertex pairs fix a perspective map, leaving no vertex to test afterwards.
    if (!PerspectiveFromQuads(dstQuad, srcQuad, job.toSource)) return ippStsCoeffErr;
    job.clip = srcQuad;
    return RunWarp(job, srcSize, srcRoi, ippStsNoErr);
}
