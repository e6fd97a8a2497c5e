/*
 * Computes gradient factors from a start and an end point. FCPixelGradientLine stores the unit
 * direction and length once, and its derived shapes reuse them: the linear ones through
 * Projection, the conical ones through the direction alone, measuring the angle around the start
 * point. The base class folds and colours the result.
 */
#include <rastrelle/pcl_gradient_effects.h>

#include "pcl/limit_range.h"

#include <cmath>
#include <cstdint>
#include <numbers>

using rastrelle::LimitUpperFirst;

namespace {

using std::numbers::pi;
inline constexpr double kTwoPi = 2 * pi;
inline constexpr double kAtStartPoint = 0.5;

// Differences in 64 bits, so extreme coordinates cannot overflow.
double Difference(int32_t to, int32_t from) { return static_cast<double>(int64_t{to} - from); }

}  // namespace

FCPixelGradientLine::FCPixelGradientLine(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart,
                                         tagRGBQUAD crEnd, REPEAT_MODE nRepeat)
    : FCPixelGradientBase(crStart, crEnd, nRepeat), m_ptStart(ptStart), m_ptEnd(ptEnd) {
    const double dx = Difference(ptStart.x, ptEnd.x);
    const double dy = Difference(ptStart.y, ptEnd.y);
    // From (0, 0) to (30, 40) the length is 50 and the direction (0.6, 0.8). Equal points give 0 /
    // 0, a factor that is not a number, which the clamp mode turns into 1.
    m_fLength = std::sqrt(dx * dx + dy * dy);
    m_fDirX = Difference(ptEnd.x, ptStart.x) / m_fLength;
    m_fDirY = Difference(ptEnd.y, ptStart.y) / m_fLength;
}

FCPixelGradientLine::~FCPixelGradientLine() = default;

double FCPixelGradientLine::Projection(int x, int y) const {
    // The dot product gives pixels along the line, and the division makes it 0 at the start and 1
    // at the end: for that line (30, 0) gives 18 / 50 = 0.36.
    return (Difference(x, m_ptStart.x) * m_fDirX + Difference(y, m_ptStart.y) * m_fDirY) / m_fLength;
}

double FCPixelGradientLine::CalculateFactor(int x, int y) {
    const double p = Projection(x, y);
    // Everything behind the start point gets the start colour, even in the wrap and mirror modes,
    // because the cut comes before the fold.
    return p < 0 ? 0 : p;
}

FCPixelGradientBiLine::FCPixelGradientBiLine(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart,
                                             tagRGBQUAD crEnd, REPEAT_MODE nRepeat)
    : FCPixelGradientLine(ptStart, ptEnd, crStart, crEnd, nRepeat) {}

FCPixelGradientBiLine::~FCPixelGradientBiLine() = default;

double FCPixelGradientBiLine::CalculateFactor(int x, int y) {
    // The absolute value repeats the gradient on both sides of the start point.
    return std::fabs(Projection(x, y));
}

FCPixelGradientConicalSym::FCPixelGradientConicalSym(const tagPOINT& ptStart, const tagPOINT& ptEnd,
                                                     tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat)
    : FCPixelGradientLine(ptStart, ptEnd, crStart, crEnd, nRepeat) {}

FCPixelGradientConicalSym::~FCPixelGradientConicalSym() = default;

double FCPixelGradientConicalSym::CalculateFactor(int x, int y) {
    // The start point has no angle, and its distance of zero would be divided by below.
    if (x == m_ptStart.x && y == m_ptStart.y) return kAtStartPoint;
    const double dx = Difference(x, m_ptStart.x);
    const double dy = Difference(y, m_ptStart.y);
    const double d = std::sqrt(dx * dx + dy * dy);
    // Rounding can push the cosine just past 1, where acos is undefined. Ahead gives 0, sideways
    // 0.5 and straight back 1, alike on both sides.
    const double c = LimitUpperFirst((dx * m_fDirX) / d + (dy * m_fDirY) / d, -1.0, 1.0);
    return LimitUpperFirst(std::acos(c) / pi, 0.0, 1.0);
}

FCPixelGradientConicalASym::FCPixelGradientConicalASym(const tagPOINT& ptStart, const tagPOINT& ptEnd,
                                                       tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat)
    : FCPixelGradientLine(ptStart, ptEnd, crStart, crEnd, nRepeat) {}

FCPixelGradientConicalASym::~FCPixelGradientConicalASym() = default;

// The x difference is atan2's first argument, so angles grow counter-clockwise on the screen.
double FCPixelGradientConicalASym::CalculateFactor(int x, int y) {
    if (x == m_ptStart.x && y == m_ptStart.y) return kAtStartPoint;
    const double a0 = std::atan2(m_fDirX, m_fDirY);
    const double a1 = std::atan2(Difference(x, m_ptStart.x), Difference(y, m_ptStart.y));
    double v = (pi + a1) - (a0 + pi);
    // The difference lies within one turn either way, so one addition suffices. With the line
    // pointing down, a pixel to the right gives 0.25, and one to the left goes from -pi / 2 to 3
    // pi / 2, which is 0.75.
    if (v < 0) v = v + kTwoPi;
    return LimitUpperFirst(v / kTwoPi, 0.0, 1.0);
}
