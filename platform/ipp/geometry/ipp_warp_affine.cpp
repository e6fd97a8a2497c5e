// The affine warps, by coefficients or by quadrilaterals, through the shared warp sampler.
#include "ipp_warp.h"

#include "geometry/warp_sampler.h"

#include <cmath>

using namespace kxipp;

namespace {

// Turns a forward affine transform, given as coefficients or as two quadrilaterals, into the
// destination-to-source map that RunWarp takes. Both entry points check their arguments before
// filling a WarpJob. The quadrilateral form also clips to the source quadrilateral and keeps the
// forward map to test the fourth vertex.
constexpr double kVertexTolerance = 1e-6;

}  // namespace

IppStatus ippiWarpAffine_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi, Ipp8u* pDst,
                                int dstStep, IppiRect dstRoi, const double coeffs[2][3], int interpolation) {
    if (!coeffs) return ippStsNullPtrErr;
    if (const IppStatus s = CheckWarpCall(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, interpolation)) return s;
    WarpJob job = NewWarpJob(pSrc, srcStep, pDst, dstStep, dstRoi, interpolation);
    Map forward;
    AffineMap(coeffs, forward);
    if (!InvertAffine(forward, job.toSource)) return ippStsCoeffErr;
    return RunWarp(job, srcSize, srcRoi, ippStsNoErr);
}

IppStatus ippiWarpAffineQuad_8u_C4R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcRoi,
                                    const double srcQuad[4][2], Ipp8u* pDst, int dstStep, IppiRect dstRoi,
                                    const double dstQuad[4][2], int interpolation) {
    if (!srcQuad || !dstQuad) return ippStsNullPtrErr;
    if (const IppStatus s = CheckWarpCall(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, interpolation)) return s;
    if (!IsConvexQuad(srcQuad) || !IsConvexQuad(dstQuad)) return ippStsQuadErr;
    Map forward;
    WarpJob job = NewWarpJob(pSrc, srcStep, pDst, dstStep, dstRoi, interpolation);
    // A map with no inverse gives ippStsQuadErr here, where the coefficient form gives
    // ippStsCoeffErr.
    if (!AffineFromTriangles(srcQuad, dstQuad, forward) || !InvertAffine(forward, job.toSource)) return ippStsQuadErr;
    job.clip = srcQuad;
    double x, y;
    MapPoint(forward, srcQuad[3][0], srcQuad[3][1], x, y);
    // Three vertex pairs fix an affine map, so the fourth can miss. Taking (0,0), (1,0), (1,1),
    // (0,1) to (0,0), (10,0), (12,10), (0,10) puts it at (2,10): the warp still runs, with
    // ippStsAffineQuadChanged passed along.
    const bool changed = std::fabs(x - dstQuad[3][0]) > kVertexTolerance || std::fabs(y - dstQuad[3][1]) > kVertexTolerance;
    return RunWarp(job, srcSize, srcRoi, changed ? ippStsAffineQuadChanged : ippStsNoErr);
}
