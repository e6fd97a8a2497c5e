/*
 * Colours a pixel from the factor that a derived shape computes for its position. The factor is
 * folded into the range 0 to 1 by the repeat mode, then blends each colour channel between start
 * and end; alpha is not written.
 */
#include <rastrelle/pcl_gradient_effects.h>

#include "core/float_to_int.h"
#include "pcl/pixel_channels.h"

#include <cmath>
#include <cstdint>

using namespace rastrelle;

namespace {

// The comparisons run in this order so that a factor that is not a number clamps to 1.
double Clamp(double t) {
    if (!(t < 1.0)) t = 1.0;
    if (!(t > 0.0)) t = 0.0;
    return t;
}

// Negative whole numbers wrap to 1, positive ones to 0.
double Wrap(double t) { return t >= 0 ? std::fmod(t, 1.0) : 1.0 - std::fmod(-t, 1.0); }

// Odd turns run backwards: 1.25 gives 0.75 and 2.25 gives 0.25. Negative factors mirror at zero.
double Mirror(double t) {
    const double a = std::fabs(t);
    const int turns = TruncToInt(a);
    const double m = std::fmod(a, 1.0);
    return turns % 2 != 0 ? 1.0 - m : m;
}

double Fold(double t, REPEAT_MODE mode) {
    switch (mode) {
        case REPEAT_CLAMP: return Clamp(t);
        case REPEAT_WRAP: return Wrap(t);
        case REPEAT_MIRROR: return Mirror(t);
        // An unknown mode leaves the factor unfolded.
        default: return t;
    }
}

uint8_t Between(uint8_t start, uint8_t end, double t) {
    // The difference is an int and may be negative: from 200 to 100 at 0.25 gives 175.
    return static_cast<uint8_t>(TruncToInt(start + (end - start) * t));
}

}  // namespace

FCPixelGradientBase::FCPixelGradientBase(tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat)
    : m_crStart(crStart), m_crEnd(crEnd), m_nRepeat(nRepeat) {}

FCPixelGradientBase::~FCPixelGradientBase() = default;

void FCPixelGradientBase::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const double t = Fold(CalculateFactor(x, y), m_nRepeat);
    pixel[kBlue] = Between(m_crStart.rgbBlue, m_crEnd.rgbBlue, t);
    pixel[kGreen] = Between(m_crStart.rgbGreen, m_crEnd.rgbGreen, t);
    pixel[kRed] = Between(m_crStart.rgbRed, m_crEnd.rgbRed, t);
}
