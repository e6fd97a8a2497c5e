// White balance towards a reference colour, towards the grey of the channel means, and the
// automatic balance that acts only on a colour cast of the near-white pixels.
#include <rastrelle/accel_tone.h>

#include "accel/colour_walk.h"
#include "accel/status_log.h"
#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"

#include <ipp_mean.h>

#include <cstdlib>

using namespace rastrelle;

namespace {

// Weights of the grey of a colour, in hundredths, bytes 0, 1, 2.
constexpr int kGreyWeights[3] = {11, 59, 30};
constexpr int kGreyDivisor = 100;

// The automatic balance's BT.601 luma and colour differences, byte 0 in red's place.
constexpr int kLumaWeights[3] = {299, 587, 114};
constexpr int kLumaDivisor = 1000;
// Each row of colour-difference weights adds up to 0, so a pixel with three equal bytes gives
// exactly 0 for both.
constexpr int kCrWeights[3] = {5000, -4187, -813};
constexpr int kCbWeights[3] = {-1687, -3313, 5000};
constexpr int kChromaDivisor = 10000;
constexpr int kNearWhiteChroma = 29;
constexpr int kNearWhiteLuma = 181;
constexpr int64_t kCastThreshold = 10;

template <typename Offset>
void ShiftColours(const WalkImages& images, const Offset (&offsets)[3]) {
    // The sum is made in 64 bits, so a large offset cannot overflow before the clamp.
    WalkColourBytes(images, [&](int k, uint8_t v) { return ClampByte(int64_t{v} + offsets[k]); });
}

int Weighted(const int (&weights)[3], const uint8_t* p) { return weights[0] * p[0] + weights[1] * p[1] + weights[2] * p[2]; }

// Whether the near-white pixels' mean colour differences add up to a cast.
bool HasColourCast(const WalkImages& images) {
    int64_t sumCr = 0, sumCb = 0, count = 0;
    const uint8_t* p = images.input.bits;
    // The pointer runs straight on from row to row, which relies on rows having no padding between
    // them.
    for (std::size_t i = 0; i < images.Pixels(); ++i, p += kPixelBytes) {
        const int cr = Weighted(kCrWeights, p) / kChromaDivisor;
        const int cb = Weighted(kCbWeights, p) / kChromaDivisor;
        const int luma = Weighted(kLumaWeights, p) / kLumaDivisor;
        // Bytes 230, 220, 200 give cr 6, cb -11 and luma 220; 220 - 6 - 11 = 203 reaches 181, so
        // the pixel counts. Alone it would make a cast, as 11 + 6 exceeds 10.
        if (std::abs(cr) <= kNearWhiteChroma && std::abs(cb) <= kNearWhiteChroma &&
            luma - std::abs(cr) - std::abs(cb) >= kNearWhiteLuma) {
            sumCr += cr;
            sumCb += cb;
            ++count;
        }
    }
    // With no near-white pixel there is no cast and no division by zero. The sums are signed, so
    // opposite tints cancel out.
    return count > 0 && std::abs(sumCb / count) + std::abs(sumCr / count) > kCastThreshold;
}

}  // namespace

extern "C" int WhiteBalance(void* dst, void* src, int nRefBlue, int nRefGreen, int nRefRed) {
    const auto images = CheckWalkImages(dst, src);
    if (!images) return 0;
    const int64_t reference[3] = {nRefBlue, nRefGreen, nRefRed};
    const int64_t grey =
        (kGreyWeights[0] * reference[0] + kGreyWeights[1] * reference[1] + kGreyWeights[2] * reference[2]) / kGreyDivisor;
    // Adding these offsets turns the reference colour itself grey. Reference 100, 150, 200 gives
    // grey 15950 / 100 = 159 and offsets 59, 9 and -41.
    const int64_t offsets[3] = {grey - reference[0], grey - reference[1], grey - reference[2]};
    ShiftColours(*images, offsets);
    return 1;
}

int WhiteBalanceEx(void* dst, void* src) {
    const auto images = CheckWalkImages(dst, src);
    if (!images) return 0;
    const Image32& in = images->input;
    double means[3];
    if (const IppStatus status = ippiMean_8u_AC4R(in.bits, in.pitch, in.Size(), means); status < 0) {
        LogIppStatus(status);
        return 0;
    }
    const double grey =
        ((kGreyWeights[0] * means[0] + kGreyWeights[1] * means[1]) + kGreyWeights[2] * means[2]) / kGreyDivisor;
    // Fractions are dropped: means 120.5, 100 and 90 give grey 99.255 and offsets -21, 0 and 9.
    const int offsets[3] = {TruncToInt(grey - means[0]), TruncToInt(grey - means[1]), TruncToInt(grey - means[2])};
    ShiftColours(*images, offsets);
    return 1;
}

extern "C" int AutoWhiteBalance(void* dst, void* src) {
    const auto images = CheckWalkImages(dst, src);
    if (!images) return 0;
    // The cast is judged on near-white pixels, but the correction uses the means of the whole
    // picture. Without a cast the source block is copied unchanged.
    if (HasColourCast(*images)) return WhiteBalanceEx(dst, src);
    CopyBlock(*images, static_cast<std::size_t>(images->input.pitch) * static_cast<std::size_t>(images->input.height));
    return 1;
}
