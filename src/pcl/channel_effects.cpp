#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"
#include "pcl/round_half_away.h"
#include "pcl/pixel_row_kernels.h"
#include "pcl/row_path.h"

#include <algorithm>

using namespace rastrelle;

namespace {

inline constexpr int kMaxOffset = 255;

// An offset of 300 becomes 255, which already lifts a channel of 0 to full.
int LimitOffset(int offset) { return std::clamp(offset, -kMaxOffset, kMaxOffset); }

void InvertColour(uint8_t* pixel) {
    MapColourChannels(pixel, [](uint8_t v) { return static_cast<uint8_t>(255 - v); });
}

}  // namespace

namespace rastrelle {

template <>
struct RowPath<FCPixelInvert> {
    // At 32 bits alpha, the high byte of a pixel's word, stays; at 24 bits every byte of the
    // row is a colour byte.
    static void Run(FCPixelInvert&, const PixelRun& run) {
        const auto mask = PickPixelRowKernels().maskBytes;
        const int step = run.Step();
        const uint32_t flip = step == 4 ? 0x00ffffffu : 0xffffffffu;
        if (step == 4 || step == kChannelsOfColour)
            return run.ForEachSpan([&](uint8_t* first, size_t count) { mask(first, count * step, ~0u, flip); });
        run.ForEachPixel([](int, int, uint8_t* pixel) { InvertColour(pixel); });
    }
};

constinit const RowHooks kInvertRows = HooksFor<FCPixelInvert>();

}  // namespace rastrelle

FCPixelInvert::FCPixelInvert() = default;

FCPixelInvert::~FCPixelInvert() = default;

void FCPixelInvert::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) { InvertColour(pixel); }

FCPixelSolarize::FCPixelSolarize(int nThreshold) : m_nThreshold(nThreshold) {}

FCPixelSolarize::~FCPixelSolarize() = default;

void FCPixelSolarize::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    // With a threshold of 128, 200 becomes 55 and 100 stays. A threshold of 0 or less inverts
    // every value, and one above 255 inverts none.
    MapColourChannels(pixel, [this](uint8_t v) { return v >= m_nThreshold ? static_cast<uint8_t>(255 - v) : v; });
}

FCPixelPosterize::FCPixelPosterize(int nLevels) : m_nLevels(nLevels) {}

FCPixelPosterize::~FCPixelPosterize() = default;

// With one level the step has no finite value and every channel becomes 0.
void FCPixelPosterize::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    // Four levels make 3 steps of 85: a value of 100 lies at 1.18 steps, rounds to level 1 and
    // becomes 85.
    const double steps = m_nLevels - 1.0;
    MapColourChannels(pixel, [steps](uint8_t v) {
        const int level = RoundHalfAway(v * steps / 255.0);
        return ClampByte(TruncToInt((255.0 / steps) * level));
    });
}

// Offsets beyond a byte's range change nothing further, and keep the sums inside 32 bits.
FCPixelAdjustRGB::FCPixelAdjustRGB(int nRed, int nGreen, int nBlue)
    : m_nRed(LimitOffset(nRed)), m_nGreen(LimitOffset(nGreen)), m_nBlue(LimitOffset(nBlue)) {}

FCPixelAdjustRGB::~FCPixelAdjustRGB() = default;

void FCPixelAdjustRGB::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    // The sum is an int until it is clamped, so 250 + 10 gives 255 and does not wrap to 4.
    pixel[kBlue] = ClampByte(pixel[kBlue] + m_nBlue);
    pixel[kGreen] = ClampByte(pixel[kGreen] + m_nGreen);
    pixel[kRed] = ClampByte(pixel[kRed] + m_nRed);
}
