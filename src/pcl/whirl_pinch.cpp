#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_geometric_effects.h>

#include "core/float_to_int.h"
#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/pixel_channels.h"
#include "pcl/whole_pixel.h"

#include <cmath>
#include <numbers>

using namespace rastrelle;

namespace {

inline constexpr double kFullTurn = 2 * std::numbers::pi;
inline constexpr double kMaxPinch = 1.0;
inline constexpr double kQuarterTurn = std::numbers::pi / 2;

// The pixel (x, y) of the image, as many bytes as its pixels have, the rest zero.
tagRGBQUAD ReadQuad(const DibImage& image, int x, int y, int bytes) {
    tagRGBQUAD quad{};
    CopyWholePixel(reinterpret_cast<uint8_t*>(&quad), PixelAddress(image, x, y), bytes);
    return quad;
}

}  // namespace

FCPixelWhirlPinch::FCPixelWhirlPinch(double fWhirl, double fPinch)
    : m_fWhirl(LimitUpperFirst(fWhirl, -kFullTurn, kFullTurn)),
      m_fPinch(LimitUpperFirst(fPinch, -kMaxPinch, kMaxPinch)),
      m_fCenterX(0),
      m_fCenterY(0),
      m_fScaleX(1.0),
      m_fScaleY(1.0),
      m_fRadius(0) {}

FCPixelWhirlPinch::~FCPixelWhirlPinch() = default;

// The shorter axis is stretched, so that the effect acts on a circle about the centre.
void FCPixelWhirlPinch::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    if (!TakeBackup(*this, img)) return SkipRun(rect);
    const double width = ImageWidth(*img);
    const double height = ImageHeight(*img);
    m_fCenterX = width * 0.5;
    m_fCenterY = height * 0.5;
    m_fScaleX = 1.0;
    m_fScaleY = 1.0;
    if (width < height)
        m_fScaleX = height / width;
    else if (width > height)
        m_fScaleY = width / height;
    m_fRadius = m_fCenterY > m_fCenterX ? m_fCenterY : m_fCenterX;
}

// At the very centre a positive pinch has an infinite factor; that pixel, like any whose
// source has no finite value, reads its own position.
bool FCPixelWhirlPinch::calc_undistorted_coords(int x, int y, double& u, double& v) const {
    const double dy = (y - m_fCenterY) * m_fScaleY;
    const double dx = (x - m_fCenterX) * m_fScaleX;
    const double d = std::sqrt(dx * dx + dy * dy);
    u = x;
    v = y;
    if (!(m_fRadius > d)) return false;

    const double f = d / m_fRadius;
    const double factor = std::pow(std::sin(kQuarterTurn * f), -m_fPinch);
    const double a = (1.0 - f) * (1.0 - f) * m_fWhirl;
    const double px = dx * factor;
    const double py = dy * factor;
    const double su = (std::cos(a) * px - std::sin(a) * py) / m_fScaleX + m_fCenterX;
    const double sv = (std::sin(a) * px + std::cos(a) * py) / m_fScaleY + m_fCenterY;
    if (std::isfinite(su) && std::isfinite(sv)) {
        u = su;
        v = sv;
    }
    return true;
}

// A pixel strictly inside the circle exists only in images of 2 x 2 pixels or more, and the
// limits keep the 2 x 2 block that is read inside the image.
void FCPixelWhirlPinch::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    double u, v;
    if (!calc_undistorted_coords(x, y, u, v)) return;
    const DibImage& image = *img;
    u = LimitUpperFirst(u, 0.0, ImageWidth(image) - 2.0);
    v = LimitUpperFirst(v, 0.0, ImageHeight(image) - 2.0);
    const int ix = TruncToInt(u);
    const int iy = TruncToInt(v);
    const int bytes = WholePixelBytes(image);
    const DibImage& backup = *m_pBackupImage;
    const tagRGBQUAD block[4] = {ReadQuad(backup, ix, iy, bytes), ReadQuad(backup, ix + 1, iy, bytes),
                                 ReadQuad(backup, ix, iy + 1, bytes), ReadQuad(backup, ix + 1, iy + 1, bytes)};
    const tagRGBQUAD colour = FCColor::Get_Bilinear_Pixel(u, v, ImageBitCount(image) == kAlphaBitCount, block);
    CopyWholePixel(pixel, reinterpret_cast<const uint8_t*>(&colour), bytes);
}
