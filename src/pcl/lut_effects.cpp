/*
 * Applies brightness, contrast or gamma by table lookup, so the arithmetic runs 256 times per run
 * and not once per pixel. The shared base builds the table when a run begins, through the derived
 * class's InitLUTtable, and then replaces the channels chosen in the constructor. The table is not
 * ready at construction: it is zero until OnEnterProcess has run, which must come before
 * ProcessPixel.
 */
#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"

#include <cmath>
#include <cstdint>

using namespace rastrelle;

namespace {

inline constexpr int kEntries = 256;
inline constexpr int64_t kFullBrightness = 25600;

int NotBelowZero(int percent) { return percent > 0 ? percent : 0; }

}  // namespace

FCPixelLUTRoutine::FCPixelLUTRoutine(IMAGE_CHANNEL nChannel)
    : m_LUT{}, m_bRed(nChannel & CHANNEL_RED), m_bGreen(nChannel & CHANNEL_GREEN), m_bBlue(nChannel & CHANNEL_BLUE) {}

FCPixelLUTRoutine::~FCPixelLUTRoutine() = default;

void FCPixelLUTRoutine::OnEnterProcess(FCObjImage*, tagRECT&) { InitLUTtable(); }

void FCPixelLUTRoutine::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    if (m_bBlue) pixel[kBlue] = static_cast<uint8_t>(m_LUT[pixel[kBlue]]);
    if (m_bGreen) pixel[kGreen] = static_cast<uint8_t>(m_LUT[pixel[kGreen]]);
    if (m_bRed) pixel[kRed] = static_cast<uint8_t>(m_LUT[pixel[kRed]]);
}

FCPixelBrightness::FCPixelBrightness(int nPercent, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel), m_nPercent(NotBelowZero(nPercent)) {}

FCPixelBrightness::~FCPixelBrightness() = default;

// Products in 64 bits: any percent gives a table.
void FCPixelBrightness::InitLUTtable() {
    for (int i = 0; i < kEntries; ++i) {
        const int64_t p = int64_t{i} * m_nPercent;
        // The limit is 256 * 100, tested before the narrowing to int. At 200 percent, level 127
        // gives 25400 / 100 = 254, while 128 reaches 25600 and becomes 255.
        m_LUT[i] = p >= kFullBrightness ? 255 : static_cast<int>(p / 100);
    }
}

FCPixelContrast::FCPixelContrast(int nPercent, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel), m_nPercent(NotBelowZero(nPercent)) {}

FCPixelContrast::~FCPixelContrast() = default;

void FCPixelContrast::InitLUTtable() {
    // Distances from 128 are scaled and truncated toward zero: at 150 percent, level 100 gives 128
    // - 42 = 86. At 0 percent every entry is 128.
    for (int i = 0; i < kEntries; ++i) m_LUT[i] = ClampByte(kMidGrey + (int64_t{i - kMidGrey} * m_nPercent) / 100);
}

// A gamma of 0 or less, or not a number, counts as 0: the exponent and the scale are then
// infinite and every entry 0.
FCPixelGamma::FCPixelGamma(double fGamma, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel),
      m_fExponent(1.0 / (fGamma > 0.0 ? fGamma : 0.0)),
      m_fScale(std::pow(255.0, m_fExponent) / 255.0) {}

FCPixelGamma::~FCPixelGamma() = default;

void FCPixelGamma::InitLUTtable() {
    double level = 0.0;
    // This equals 255 * (level / 255) ^ exponent. With gamma 2, level 64 gives 8 / 0.0626 = 127.7,
    // stored as 127.
    for (int i = 0; i < kEntries; ++i, level += 1.0)
        m_LUT[i] = ClampByte(TruncToInt(std::pow(level, m_fExponent) / m_fScale));
}
