// The scalar form of the hue and saturation rows, which is the effect's own pixel rule, and
// the pick among the forms.
#include "pcl/hue_saturation_rows.h"

#include <rastrelle/pcl_color.h>

#include <kxipp/forms.h>

#include "pcl/pixel_channels.h"

#include <bit>
#include <cmath>

namespace rastrelle {

namespace hue_rows {

namespace {

constexpr bool UnitsAreQuotients() {
    for (int byte = 0; byte < 256; ++byte)
        if ((byte * kByteRepeated) * kRepeatedToUnit != byte / 255.0) return false;
    return true;
}
static_assert(UnitsAreQuotients());

constexpr double Below(double value) { return std::bit_cast<double>(std::bit_cast<uint64_t>(value) - 1); }

// Rounding keeps order, so k h < bound for every h below end exactly when it holds at the
// double below end and fails at end.
constexpr bool EndsTest(double k, double bound, double end) { return k * Below(end) < bound && !(k * end < bound); }
// A hue below 1 times the percent rounds to at most the percent, and its hundredth to at most
// the percent's.
static_assert(kLargestUnfoldedPercent / 100.0 + kOneThird <= kLastFoldedHue);

static_assert(EndsTest(6.0, 1.0, kRisingEnd) && EndsTest(2.0, 1.0, kTopEnd) && EndsTest(3.0, 2.0, kFallingEnd));

}  // namespace

// The hue is scaled, not rotated; one scaled past the reach of HLStoRGB's fold is taken back
// by whole turns, and every hue that fold handles is left as it is.
void HueSaturationPixel(uint8_t* pixel, const HueSaturationScale& scale) {
    double hue, lightness, saturation;
    FCColor::RGBtoHLS(tagRGBTRIPLE{pixel[kBlue], pixel[kGreen], pixel[kRed]}, &hue, &lightness, &saturation);
    if (scale.huePercent != kUnchanged) hue = (scale.huePercent * hue) / 100.0;
    if (scale.satPercent != kUnchanged) saturation = (scale.satPercent * saturation) / 100.0;
    if (hue + kOneThird > kLastFoldedHue) hue -= std::floor(hue);
    const tagRGBTRIPLE c = FCColor::HLStoRGB(hue, lightness, saturation);
    pixel[kBlue] = c.rgbtBlue;
    pixel[kGreen] = c.rgbtGreen;
    pixel[kRed] = c.rgbtRed;
}

void Scalar(uint8_t* p, size_t count, const HueSaturationScale& scale) {
    for (size_t i = 0; i < count; ++i, p += 4) HueSaturationPixel(p, scale);
}

}  // namespace hue_rows

HueSaturationRow PickHueSaturationRow() {
    return kxipp::Pick(kxipp::Forms<HueSaturationRow>{hue_rows::Scalar, hue_rows::Sse2, hue_rows::Avx2});
}

}  // namespace rastrelle
