/*
 * Blends four neighbouring pixels into one, weighting each colour by its alpha. Pixels 0 and 1
 * form one row and 2 and 3 the other; fx runs along a row and fy between the rows. The caller's fx
 * and fy are overwritten with their fractions.
 */
#include <rastrelle/pcl_color.h>

#include "core/float_to_int.h"

#include <cmath>

using rastrelle::TruncToInt;

namespace {

inline constexpr tagRGBQUAD kTransparentWhite{255, 255, 255, 0};

// Wraps a position into its fraction, 0 to 1.
double Fraction(double value) {
    // fmod keeps the sign of its argument, so -0.25 stays -0.25 and is then moved up to 0.75.
    const double f = std::fmod(value, 1.0);
    return f < 0 ? f + 1.0 : f;
}

}  // namespace

tagRGBQUAD FCColor::Get_Bilinear_Pixel(double& fx, double& fy, unsigned int hasAlpha, const tagRGBQUAD* pixels) {
    fx = Fraction(fx);
    fy = Fraction(fy);
    double a[4];
    for (int i = 0; i < 4; ++i) a[i] = hasAlpha ? pixels[i].rgbReserved : 255;

    const double gx = 1 - fx;
    const double gy = 1 - fy;
    const double blendedAlpha = (fx * a[1] + a[0] * gx) * gy + (fx * a[3] + a[2] * gx) * fy;
    const int alpha = static_cast<uint8_t>(TruncToInt(blendedAlpha));
    // This also keeps the division by alpha below from dividing by zero.
    if (alpha == 0) return kTransparentWhite;

    // Blue, green, red of pixel i.
    auto channel = [&](uint8_t tagRGBQUAD::*byte) {
        const double c0 = pixels[0].*byte, c1 = pixels[1].*byte, c2 = pixels[2].*byte, c3 = pixels[3].*byte;
        const double weighted = (c1 * fx * a[1] + c0 * a[0] * gx) * gy + (c3 * fx * a[3] + c2 * a[2] * gx) * fy;
        // alpha has lost its fraction, so the quotient can pass 255: white at a blended alpha of
        // 1.9 gives 484.
        const int value = TruncToInt(weighted / alpha);
        return static_cast<uint8_t>(value > 255 ? 255 : value);
    };
    return tagRGBQUAD{channel(&tagRGBQUAD::rgbBlue), channel(&tagRGBQUAD::rgbGreen), channel(&tagRGBQUAD::rgbRed),
                      static_cast<uint8_t>(alpha)};
}
