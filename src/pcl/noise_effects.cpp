/*
 * Adds random noise to the colour channels and saturates the sums to a byte. One effect draws
 * separately for each channel, which shifts the colour; the other draws once per pixel and moves
 * the three channels together. Both use std::rand, so the result depends on its seed and on the
 * order of the pixels.
 */
#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"
#include "pcl/round_half_away.h"

#include <algorithm>
#include <cstdlib>

using namespace rastrelle;

namespace {

inline constexpr double kRandRange = 2147483647.0;
inline constexpr int kGaussDraws = 4;
inline constexpr double kGaussScale = 5.28596089837e-5;
inline constexpr double kGaussOffset = -3.46410161514;
// Noise beyond a byte's range saturates the channel all the same.
inline constexpr double kMaxNoise = 255.0;

double UnitDraw() { return std::rand() / kRandRange; }

}  // namespace

FCPixelAddNoise::FCPixelAddNoise(int nLevel) : m_nLevel(nLevel) {}

FCPixelAddNoise::~FCPixelAddNoise() = default;

void FCPixelAddNoise::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    MapColourChannels(pixel, [this](uint8_t v) {
        // A draw of 0.75 at level 40 gives 0.25 * 40 = 10.
        const int noise = RoundHalfAway((UnitDraw() - 0.5) * m_nLevel);
        return ClampByte(int64_t{v} + noise);
    });
}

FCPixelNoisify::FCPixelNoisify(int nLevel) : m_nLevel(nLevel) {}

FCPixelNoisify::~FCPixelNoisify() = default;

double FCPixelNoisify::GenGauss() const {
    double sum = 0.0;
    for (int i = 0; i < kGaussDraws; ++i) sum = sum + UnitDraw() * 32767.0;
    // Four draws averaging 0.5 sum to 65534, which the scale and offset bring to about 0.
    return sum * kGaussScale + kGaussOffset;
}

void FCPixelNoisify::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    const double g = GenGauss();
    const double noise = ((m_nLevel * g) * 127.0) / 100.0;
    // The clamp comes before the conversion, so a large level cannot leave int's range. Level 20
    // with g = 1 gives 25.4, so 25.
    const int n = TruncToInt(std::clamp(noise, -kMaxNoise, kMaxNoise));
    MapColourChannels(pixel, [n](uint8_t v) { return ClampByte(v + n); });
}
