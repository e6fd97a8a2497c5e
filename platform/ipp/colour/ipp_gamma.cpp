// The forward gamma of 4-channel regions through a byte table, alpha kept.
#include "ipp_gamma.h"

#include "core/byte_round.h"
#include "core/roi.h"

#include <array>
#include <cmath>

using kxipp::RowAt;

namespace {

// Maps colour bytes through a curve that is a straight line near black and a power above it. The
// entry point builds the table anew on each call, then looks up bytes 0 to 2 of every pixel and
// never writes byte 3 of the destination.
constexpr double kLinearLimit = 0.018;
constexpr double kLinearSlope = 4.5;
constexpr double kPowerScale = 1.099;
constexpr double kPowerOffset = 0.099;
constexpr double kExponent = 0.45;
constexpr double kFullScale = 255.0;

std::array<Ipp8u, 256> ForwardTable() {
    std::array<Ipp8u, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double level = v / kFullScale;
        // The line takes v itself, already on the 0..255 scale, while the power needs the level in
        // 0..1 and is scaled back: v = 4 (level 0.0157) gives 18, v = 5 (level 0.0196) about 22.5
        // before rounding.
        const double out = level < kLinearLimit ? kLinearSlope * v
                                                : kFullScale * (kPowerScale * std::pow(level, kExponent) - kPowerOffset);
        table[v] = kxipp::RoundToByte(out);
    }
    return table;
}

}  // namespace

IppStatus ippiGammaFwd_8u_AC4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize) {
    if (!pSrc || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    if (srcStep <= 0 || dstStep <= 0) return ippStsStepErr;
    const std::array<Ipp8u, 256> table = ForwardTable();
    for (int y = 0; y < roiSize.height; ++y) {
        const Ipp8u* in = RowAt(pSrc, srcStep, y);
        Ipp8u* out = RowAt(pDst, dstStep, y);
        for (int x = 0; x < 4 * roiSize.width; x += 4) {
            for (int c = 0; c < 3; ++c) out[x + c] = table[in[x + c]];
        }
    }
    return ippStsNoErr;
}
