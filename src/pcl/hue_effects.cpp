/*
 * Recolours pixels towards one tone, or scales their hue and saturation. The tone effect does its
 * colour arithmetic once, in the constructor, and then only looks up tables by grey level. The hue
 * effect works out each pixel, singly or by rows, from the two percentages its constructor stored.
 */
#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/hue_saturation_rows.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

using namespace rastrelle;

namespace {

// Truncates: channel 200 at level 128 gives 100.39, stored as 100. The result stays within 0..255,
// so ProcessPixel's casts lose nothing.
int TonedEntry(uint8_t channel, int level) { return TruncToInt((channel / 255.0) * level); }

}  // namespace

FCPixelColorTone::FCPixelColorTone(tagRGBQUAD& crTone) {
    double hue, lightness, saturation;
    // Only the tone's hue and saturation are used; its lightness has no effect on the tables.
    FCColor::RGBtoHLS(tagRGBTRIPLE{crTone.rgbBlue, crTone.rgbGreen, crTone.rgbRed}, &hue, &lightness, &saturation);
    for (int i = 0; i < 256; ++i) {
        // The index counts twice, as lightness here and as a factor in TonedEntry, so a grey tone
        // maps level 128 to about 64.
        const tagRGBTRIPLE c = FCColor::HLStoRGB(hue, i / 255.0, saturation);
        m_RedLUT[i] = TonedEntry(c.rgbtRed, i);
        m_GreenLUT[i] = TonedEntry(c.rgbtGreen, i);
        m_BlueLUT[i] = TonedEntry(c.rgbtBlue, i);
    }
}

FCPixelColorTone::~FCPixelColorTone() = default;

void FCPixelColorTone::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    // Read before the writes below, which overwrite the channels it comes from.
    const uint32_t gray = GrayLevel(pixel);
    pixel[kBlue] = static_cast<uint8_t>(m_BlueLUT[gray]);
    pixel[kGreen] = static_cast<uint8_t>(m_GreenLUT[gray]);
    pixel[kRed] = static_cast<uint8_t>(m_RedLUT[gray]);
}

namespace rastrelle {

template <>
struct RowPath<FCPixelHueSaturation> {
    static void Run(FCPixelHueSaturation& effect, const PixelRun& run) {
        const HueSaturationScale scale{effect.m_nHuePercent, effect.m_nSatPercent};
        if (run.Step() != 4)
            return run.ForEachPixel([&](int, int, uint8_t* pixel) { hue_rows::HueSaturationPixel(pixel, scale); });
        const HueSaturationRow row = PickHueSaturationRow();
        // A span may have any length, as the vector forms hand leftover pixels to the scalar one.
        run.ForEachSpan([&](uint8_t* first, size_t count) { row(first, count, scale); });
    }
};

constinit const RowHooks kHueSaturationRows = HooksFor<FCPixelHueSaturation>();

}  // namespace rastrelle

// Negative percentages become 0, which keeps scaled hues at 0 or more, as the SSE2 Floor requires.
FCPixelHueSaturation::FCPixelHueSaturation(int nHuePercent, int nSatPercent)
    : m_nHuePercent(nHuePercent > 0 ? nHuePercent : 0), m_nSatPercent(nSatPercent > 0 ? nSatPercent : 0) {}

FCPixelHueSaturation::~FCPixelHueSaturation() = default;

void FCPixelHueSaturation::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    hue_rows::HueSaturationPixel(pixel, HueSaturationScale{m_nHuePercent, m_nSatPercent});
}
