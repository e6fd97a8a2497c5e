// One destination pixel of a warp worked out on its own: where its centre maps to, whether it is
// written, and with what. This is the reference every row form agrees with and falls back on.
#pragma once

#include <kxipp/cpu.h>

#include "geometry/warp_sampler.h"

#include <algorithm>
#include <cstdint>

namespace kxipp {

// How far outside the area (in source pixels) a position can still touch it.
inline constexpr double kWarpReach = 2.0;
// How far outside the clip quadrilateral's edges (in source pixels) a position still counts inside.
inline constexpr double kClipTolerance = 1e-6;

// Position in 1/65536 of a pixel, rounded half away from zero (v within a few pixels of the source
// area).
inline int64_t Fixed(double v) {
    const double scaled = v * static_cast<double>(kPositionOne);
    return static_cast<int64_t>(scaled + (scaled < 0.0 ? -0.5 : 0.5));
}

// What one run works out once: the clip's edge lines, and for an affine map its gradients.
struct WarpPlan {
    const WarpJob& job;
    bool affine;
    double gx, gy;  // change of the source position per destination pixel along each axis
    EdgeLines clip;
    // Positions (1/65536) at which an affine map's pixel is a plain sample of four inside taps.
    int64_t innerX0 = 1, innerX1 = 0, innerY0 = 1, innerY1 = 0;
    // Positions at which a pixel whose centre has an image and meets the clip is a plain sample of
    // four inside taps, for either map: the inner box of an affine map; for a perspective one the
    // area less its edges, where its coverage, when smoothed, must still be found whole. Every
    // position in it passes the reach, and none is below 1.
    int64_t plainX0, plainX1, plainY0, plainY1;
    // Whether every position in that box passes the clip as the reference tests it.
    bool clipHoldsInPlain;

    explicit WarpPlan(const WarpJob& j);

    bool Inner(int64_t px, int64_t py) const {
        return px >= innerX0 && px <= innerX1 && py >= innerY0 && py <= innerY1;
    }

    // Where destination (x, y) comes from; false when nowhere near the source area.
    bool Source(int x, int y, double& sx, double& sy) const;
    bool InsideClip(double sx, double sy) const;
    // The squared gradients at destination (x, y), source (sx, sy).
    void SquaredGradients(double x, double y, double sx, double sy, double& outX, double& outY) const;
};

// Twice the distance of a source coordinate inside the pixel squares of [lo, hi], in source pixels.
inline double TwiceInside(double v, int lo, int hi) { return 2.0 * std::min(v - lo, hi - v) + 1.0; }

// The pixel at (x, y), with the inside sample of level isa; false when it was not written.
template <Isa isa>
bool WarpPixel(const WarpPlan& plan, int x, int y, Ipp8u* pixel);

}  // namespace kxipp
