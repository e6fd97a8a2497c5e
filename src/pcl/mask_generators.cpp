#include <rastrelle/pcl_geometric_effects.h>

#include "core/float_to_int.h"
#include "pcl/effect_run.h"
#include "pcl/recreate_image.h"
#include "pcl/round_half_away.h"

#include <climits>
#include <cmath>
#include <cstdint>

using namespace rastrelle;

namespace {

inline constexpr int kMaskBitCount = 8;
inline constexpr int kMinRadius = 1;
inline constexpr uint8_t kInside = 255;
inline constexpr uint8_t kOutside = 0;

// A size from 64-bit arithmetic that an image can have, or -1.
int ImageSide(int64_t side) { return side >= 0 && side <= INT_MAX ? static_cast<int>(side) : -1; }

// The image becomes an 8-bit mask of width x height, all of which is processed. A size that
// no image can have ends the run with the image untouched; so does an image that cannot take
// the size, as its Create left it.
void BecomeMask(FCObjImage* img, int width, int height, tagRECT& rect) {
    if (width < 0 || height < 0 || !RecreateImage(*img, width, height, kMaskBitCount, nullptr)) return SkipRun(rect);
    rect = tagRECT{0, 0, width, height};
}

}  // namespace

FCPixelCreateHalo::FCPixelCreateHalo(int nRadius, int nInner, int nOuter)
    : m_fRadius((nRadius > kMinRadius ? nRadius : kMinRadius) + 1.0),
      m_nInner(nInner),
      m_nOuter(nOuter),
      m_nCenterX(TruncToInt(m_fRadius)),
      m_nCenterY(TruncToInt(m_fRadius)) {}

FCPixelCreateHalo::~FCPixelCreateHalo() = default;

bool FCPixelCreateHalo::ValidateColorBits(const FCObjImage*) { return true; }

void FCPixelCreateHalo::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    const double side = m_fRadius + m_fRadius + 1.0;
    const int n = side < INT_MAX ? TruncToInt(side) : -1;
    BecomeMask(img, n, n, rect);
}

// The difference of the two values in 64 bits, so that extreme values cannot overflow.
void FCPixelCreateHalo::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const double dx = x - m_nCenterX;
    const double dy = y - m_nCenterY;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (m_fRadius >= d) {
        const double span = static_cast<double>(int64_t{m_nOuter} - m_nInner);
        *pixel = static_cast<uint8_t>(RoundHalfAway(m_nInner + (span * d) / m_fRadius));
    } else {
        *pixel = static_cast<uint8_t>(m_nOuter);
    }
}

FCPixelCreateEllipse::FCPixelCreateEllipse(const tagRECT& rcEllipse)
    : m_rcEllipse(rcEllipse),
      m_fSemiAxisX(static_cast<double>(int64_t{rcEllipse.right} - rcEllipse.left) * 0.5),
      m_fSemiAxisY(static_cast<double>(int64_t{rcEllipse.bottom} - rcEllipse.top) * 0.5) {}

FCPixelCreateEllipse::~FCPixelCreateEllipse() = default;

bool FCPixelCreateEllipse::ValidateColorBits(const FCObjImage*) { return true; }

void FCPixelCreateEllipse::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    BecomeMask(img, ImageSide(int64_t{m_rcEllipse.right} - m_rcEllipse.left),
               ImageSide(int64_t{m_rcEllipse.bottom} - m_rcEllipse.top), rect);
}

// Pixel centres are tested, so the mask is symmetric.
void FCPixelCreateEllipse::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const double tx = ((x + 0.5) - m_fSemiAxisX) / m_fSemiAxisX;
    const double ty = ((y + 0.5) - m_fSemiAxisY) / m_fSemiAxisY;
    *pixel = std::sqrt(tx * tx + ty * ty) <= 1.0 ? kInside : kOutside;
}
