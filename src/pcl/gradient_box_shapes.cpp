/*
 * Measures how far a pixel lies from the centre of a rectangle, in units of half its width and
 * height. The constructors store centre and half spans, and CalculateFactor feeds the colour
 * mixing of FCPixelGradientBase: 0 is the start colour and 1 the end colour.
 */
#include <rastrelle/pcl_gradient_effects.h>

#include <cmath>
#include <cstdint>

namespace {

// Sums and differences in 64 bits, so extreme coordinates cannot overflow.
double Middle(int32_t low, int32_t high) { return static_cast<double>(int64_t{low} + high) * 0.5; }
double HalfSpan(int32_t low, int32_t high) { return static_cast<double>(int64_t{high} - low) * 0.5; }

}  // namespace

FCPixelGradientRect::FCPixelGradientRect(const tagRECT& rcRect, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                                         REPEAT_MODE nRepeat)
    : FCPixelGradientBase(crStart, crEnd, nRepeat),
      m_fCenterX(Middle(rcRect.left, rcRect.right)),
      m_fCenterY(Middle(rcRect.top, rcRect.bottom)),
      m_fRadiusX(HalfSpan(rcRect.left, rcRect.right)),
      m_fRadiusY(HalfSpan(rcRect.top, rcRect.bottom)) {}

FCPixelGradientRect::~FCPixelGradientRect() = default;

double FCPixelGradientRect::CalculateFactor(int x, int y) {
    const double a = std::fabs((x - m_fCenterX) / m_fRadiusX);
    const double b = std::fabs((y - m_fCenterY) / m_fRadiusY);
    // The larger axis wins, giving rectangular rings: for a 100 by 50 rectangle at the origin,
    // (75, 25) gives 0.5 and every edge point 1.
    return b > a ? b : a;
}

FCPixelGradientRadial::FCPixelGradientRadial(const tagRECT& rcRect, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                                             REPEAT_MODE nRepeat)
    : FCPixelGradientBase(crStart, crEnd, nRepeat),
      m_fCenterX(Middle(rcRect.left, rcRect.right)),
      m_fCenterY(Middle(rcRect.top, rcRect.bottom)),
      m_fRadiusX(HalfSpan(rcRect.left, rcRect.right)),
      m_fRadiusY(HalfSpan(rcRect.top, rcRect.bottom)) {}

FCPixelGradientRadial::~FCPixelGradientRadial() = default;

double FCPixelGradientRadial::CalculateFactor(int x, int y) {
    const double u = (x - m_fCenterX) / m_fRadiusX;
    const double v = (y - m_fCenterY) / m_fRadiusY;
    // Gives elliptical rings: edge midpoints are at 1, corners at about 1.414, which the repeat
    // mode then folds.
    return std::sqrt(u * u + v * v);
}
