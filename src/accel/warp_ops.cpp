// Warps of a whole source into a caller's destination: onto a quadrilateral, in perspective or
// affinely, and turned, scaled and moved about the source's centre.
#include <rastrelle/accel_warp.h>

#include "accel/distinct_source.h"
#include "accel/status_log.h"

#include <ipp_warp.h>

#include <cmath>

using namespace rastrelle;

namespace {

constexpr int kWarpMode = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;
constexpr double kPi = 3.1415926535;
constexpr double kHalfTurnDegrees = 180.0;

using QuadWarp = IppStatus (*)(const Ipp8u*, IppiSize, int, IppiRect, const double[4][2], Ipp8u*, int, IppiRect,
                               const double[4][2], int);

// The source picture's corners: bottom-left, bottom-right, top-right, top-left.
struct SourceQuad {
    double corners[4][2];
    // The far corners use the full width and height, one past the last column and row: a 4 x 3
    // source gives (0, 0), (4, 0), (4, 3), (0, 3).
    explicit SourceQuad(const Image32& s)
        : corners{{0.0, 0.0}, {double(s.width), 0.0}, {double(s.width), double(s.height)}, {0.0, double(s.height)}} {}
};

// Whether a failure is logged.
enum class FailureLog { kSilent, kLogged };

// Corners pair by index with SourceQuad's, so a quadrilateral listed in another order turns or
// mirrors the picture.
int WarpOntoQuad(void* D, void* S, const double quadrilateral[4][2], QuadWarp warp, FailureLog failureLog) {
    if (!PassStandardChecks(D, S)) return 0;
    const DistinctSource source(D, S);
    if (!source.Get()) return 0;
    const Image32 d = *As32Bit(D), s = *source.Get();
    const SourceQuad quad(s);
    const IppStatus status = warp(s.bits, s.Size(), s.pitch, s.Rect(), quad.corners, d.bits, d.pitch, d.Rect(),
                                  quadrilateral, kWarpMode);
    if (status < 0 && failureLog == FailureLog::kLogged) LogIppStatus(status);
    // IPP errors are negative and its warnings positive, so a warp that ends in a warning still
    // returns 1, unlogged.
    return status >= 0 ? 1 : 0;
}

}  // namespace

extern "C" int ImageWarpPerspectQuad(void* D, void* S, const double quadrilateral[4][2]) {
    return WarpOntoQuad(D, S, quadrilateral, ippiWarpPerspectiveQuad_8u_C4R, FailureLog::kSilent);
}

extern "C" int ImageWarpAffineQuad(void* D, void* S, const double quadrilateral[4][2]) {
    return WarpOntoQuad(D, S, quadrilateral, ippiWarpAffineQuad_8u_C4R, FailureLog::kLogged);
}

extern "C" int ImageGeometry(void* D, void* S, double dAngle, double dOffsetX, double dOffsetY, double dScaleX,
                             double dScaleY) {
    if (!PassStandardChecks(D, S)) return 0;
    const DistinctSource source(D, S);
    if (!source.Get()) return 0;
    const Image32 d = *As32Bit(D), s = *source.Get();
    const double theta = dAngle * kPi / kHalfTurnDegrees;
    const double sn = std::sin(theta), cs = std::cos(theta);
    // Integer halves: a width of 5 gives cx = 2. The pivot is the source's centre even when the
    // destination has another size.
    const double cx = static_cast<double>(s.width >> 1), cy = static_cast<double>(s.height >> 1);
    const double sx = dScaleX, sy = dScaleY;
    // Turns about (cx, cy), then scales along the destination's axes, then adds the offset. Stored
    // rows run upwards, so subtracting dOffsetY moves the picture down for positive values, and
    // with positive scales a positive angle turns it clockwise. For a 100 x 50 source at angle 0,
    // scales 2 and no offset the rows are {2, 0, -50} and {0, 2, -25}, which leave the centre (50,
    // 25) in place.
    const double coeffs[2][3] = {
        {cs * sx, sx * sn, ((dOffsetX + cx) - cy * sx * sn) - cx * sx * cs},
        {(-sy) * sn, cs * sy, ((cy - dOffsetY) + cx * sy * sn) - cy * sy * cs},
    };
    if (const IppStatus status =
            ippiWarpAffine_8u_C4R(s.bits, s.Size(), s.pitch, s.Rect(), d.bits, d.pitch, d.Rect(), coeffs, kWarpMode);
        status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}
