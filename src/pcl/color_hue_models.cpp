/*
 * Converts RGB bytes to and from HSV and HLS, with hue as a fraction of a turn: red 0, green 1/3,
 * blue 2/3. Both forward conversions scale the channels to 0..1 and share HueOf; greys get hue 0
 * and saturation 0. On the way back, HSV picks one of six sectors, while HLS reads a single curve
 * at three hues a third of a turn apart.
 */
#include <rastrelle/pcl_color.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"

#include <algorithm>
#include <cmath>

using rastrelle::ClampByte;
using rastrelle::TruncToInt;

namespace {

inline constexpr double kOneThird = 1.0 / 3.0;
inline constexpr double kTwoThirds = 2.0 / 3.0;
inline constexpr int kSectors = 6;

struct Unit {
    double r, g, b, max, min;
};

Unit UnitChannels(const tagRGBTRIPLE& rgb) {
    const double r = rgb.rgbtRed / 255.0, g = rgb.rgbtGreen / 255.0, b = rgb.rgbtBlue / 255.0;
    return {r, g, b, std::max({r, g, b}), std::min({r, g, b})};
}

// The hue of a colour whose channels span d > 0: red's sector first, then green's.
double HueOf(const Unit& u, double d) {
    double h;
    // max is a copy of one of the channels, so the equality is exact. Magenta (1, 0, 1) ties red
    // with blue and takes this branch: -1 / 6 wraps to 0.833.
    if (u.r == u.max)
        h = (u.g - u.b) / d;
    else if (u.g == u.max)
        h = (u.b - u.r) / d + 2.0;
    else
        h = (u.r - u.g) / d + 4.0;
    h = h / 6.0;
    return h < 0 ? h + 1.0 : h;
}

// A sextant position outside [0, 6) taken by whole turns into it; a hue that is not a
// number counts as red.
double FoldSextant(double h6) {
    double folded = std::fmod(h6, double{kSectors});
    if (folded < 0) folded += kSectors;
    // A tiny negative remainder plus 6 can round to 6 itself, and a NaN fails the comparison; both
    // give 0.
    return folded < kSectors ? folded : 0.0;
}

// Keeps the low byte where ClampedScaled limits: 1.5 scales to 382 and becomes 126 here, but 255
// there.
uint8_t LowByteOfScaled(double unit) { return static_cast<uint8_t>(TruncToInt(unit * 255.0)); }

// One channel of an HLS colour; the hue is folded from -1..2 into 0..1.
double HlsChannel(double m1, double m2, double h) {
    if (h < 0) h = h + 1.0;
    if (h > 1.0) h = h - 1.0;
    // Over one turn the curve climbs from m1 to m2 in the first sixth, holds m2 up to one half,
    // falls back by two thirds and stays at m1.
    if (6.0 * h < 1.0) return (m2 - m1) * h * 6.0 + m1;
    if (h + h < 1.0) return m2;
    if (3.0 * h < 2.0) return (m2 - m1) * (kTwoThirds - h) * 6.0 + m1;
    return m1;
}

uint8_t ClampedScaled(double unit) { return ClampByte(TruncToInt(unit * 255.0)); }

}  // namespace

void FCColor::RGBtoHSV(const tagRGBTRIPLE& rgb, double* H, double* S, double* V) {
    const Unit u = UnitChannels(rgb);
    *V = u.max;
    *S = 0;
    *H = 0;
    // Black leaves before the division by max, and grey leaves below before HueOf divides by a
    // span of 0. The outputs are set beforehand, so both exits leave them defined.
    if (u.max == 0) return;
    const double d = u.max - u.min;
    *S = d / u.max;
    if (*S == 0) return;
    *H = HueOf(u, d);
}

tagRGBTRIPLE FCColor::HSVtoRGB(const double& H, const double& S, const double& V) {
    if (S == 0) {
        const uint8_t grey = LowByteOfScaled(V);
        return tagRGBTRIPLE{grey, grey, grey};
    }
    double h6 = H * 6.0;
    // A hue of 1 is a full turn and means the same red as 0.
    if (h6 == kSectors) h6 = 0;
    int sector = TruncToInt(h6);
    if (sector < 0 || sector >= kSectors) {
        h6 = FoldSextant(h6);
        sector = TruncToInt(h6);
    }
    const double f = h6 - sector;
    // p is the lowest channel; across a sector q falls from V to p and t rises from p to V. H =
    // 0.25 with S = V = 1 is sector 1 with f = 0.5, giving red 127, green 255, blue 0.
    const double p = (1.0 - S) * V;
    const double q = (1.0 - S * f) * V;
    const double t = (1.0 - (1.0 - f) * S) * V;
    double r, g, b;
    switch (sector) {
        case 0: r = V, g = t, b = p; break;
        case 1: r = q, g = V, b = p; break;
        case 2: r = p, g = V, b = t; break;
        case 3: r = p, g = q, b = V; break;
        case 4: r = t, g = p, b = V; break;
        default: r = V, g = p, b = q; break;
    }
    return tagRGBTRIPLE{LowByteOfScaled(b), LowByteOfScaled(g), LowByteOfScaled(r)};
}

void FCColor::RGBtoHLS(const tagRGBTRIPLE& rgb, double* H, double* L, double* S) {
    const Unit u = UnitChannels(rgb);
    *L = 0.5 * (u.max + u.min);
    *S = 0;
    *H = 0;
    // For black and white the divisor of S would be 0 as well.
    if (u.max == u.min) return;
    // S is the span relative to the widest one possible at this L: max 0.8 and min 0.4 give L =
    // 0.6 and S = 0.4 / 0.8 = 0.5.
    const double d = u.max - u.min;
    *S = *L < 0.5 ? d / (u.max + u.min) : d / ((2.0 - u.max) - u.min);
    *H = HueOf(u, d);
}

tagRGBTRIPLE FCColor::HLStoRGB(const double& H, const double& L, const double& S) {
    double r = L, g = L, b = L;
    if (S != 0) {
        // m2 is the highest channel and m1 the lowest, with L halfway between: L = 0.6 and S = 0.5
        // give back 0.8 and 0.4.
        const double m2 = L <= 0.5 ? (S + 1.0) * L : (S + L) - L * S;
        const double m1 = L + L - m2;
        r = HlsChannel(m1, m2, H + kOneThird);
        g = HlsChannel(m1, m2, H);
        b = HlsChannel(m1, m2, H - kOneThird);
    }
    return tagRGBTRIPLE{ClampedScaled(b), ClampedScaled(g), ClampedScaled(r)};
}
