// The single-precision bilinear sampler of 32-bit images: where a real position falls, and
// the value of one or more channels there. Each interpolation is the first value plus the
// difference times the fraction, in float, truncated toward zero before it is used further.
// Along the last column and the last row the sampler interpolates in one direction only, so
// it never reads beyond the width x height it is given.
#pragma once

#include "core/float_to_int.h"
#include "core/pixel_rows.h"

#include <cmath>
#include <cstdint>

namespace rastrelle {

// Value of every channel at a position outside the image.
inline constexpr int kSampleOutside = 255;

struct SamplePoint {
    int ix = 0;  // the pixel at or before the position
    int iy = 0;
    float fx = 0;  // the position's fractions beyond it
    float fy = 0;
    bool lastCol = false;  // within the edge tolerance of the last column or row
    bool lastRow = false;
};

// Where (x, y) falls in a width x height image; false for a position outside [0, width - 1] x
// [0, height - 1], NaN included.
inline bool LocateSample(float x, float y, int width, int height, SamplePoint& at) {
    constexpr float kEdgeTolerance = 0.0001f;
    if (!(x >= 0 && x <= static_cast<float>(width - 1) && y >= 0 && y <= static_cast<float>(height - 1)))
        return false;
    at.ix = TruncToInt(x);
    at.iy = TruncToInt(y);
    // Widths beyond float's whole numbers can round the last column's position up past it.
    if (at.ix >= width || at.iy >= height) return false;
    at.fx = x - static_cast<float>(at.ix);
    at.fy = y - static_cast<float>(at.iy);
    at.lastCol = std::fabs(x - static_cast<float>(width) + 1.0f) <= kEdgeTolerance || at.ix == width - 1;
    at.lastRow = std::fabs(y - static_cast<float>(height) + 1.0f) <= kEdgeTolerance || at.iy == height - 1;
    return true;
}

inline uint8_t Lerp(int from, int to, float t) {
    return static_cast<uint8_t>(TruncToInt(static_cast<float>(from) + static_cast<float>(to - from) * t));
}

// Channels first .. first + Channels - 1 of the pixel bytes at a located position.
template <int Channels>
void SampleChannels(const PixelRows32& rows, const SamplePoint& at, int first, uint8_t* out) {
    const uint8_t* p = rows.Pixel(at.ix, at.iy) + first;
    const uint8_t* below = p + rows.Step();
    if (at.lastCol && at.lastRow) {
        for (int ch = 0; ch < Channels; ++ch) out[ch] = p[ch];
    } else if (at.lastCol) {
        for (int ch = 0; ch < Channels; ++ch) out[ch] = Lerp(p[ch], below[ch], at.fy);
    } else if (at.lastRow) {
        for (int ch = 0; ch < Channels; ++ch) out[ch] = Lerp(p[ch], p[4 + ch], at.fx);
    } else {
        for (int ch = 0; ch < Channels; ++ch) {
            const uint8_t upper = Lerp(p[ch], p[4 + ch], at.fx);
            const uint8_t lower = Lerp(below[ch], below[4 + ch], at.fx);
            out[ch] = Lerp(upper, lower, at.fy);
        }
    }
}

}  // namespace rastrelle
