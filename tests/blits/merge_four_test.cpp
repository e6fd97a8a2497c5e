/*
 * Checks MergeFour, which merges four 32-bit source pixels over four destination pixels in place,
 * against a plain one-pixel version of the same integer arithmetic. The results must match byte
 * for byte, so the order of the truncating divisions in MergeOne is part of what is tested. One
 * test goes through the alpha pairs under several percentages and colours, and the other passes
 * one buffer as both source and destination.
 */
#include "core/merge_four.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The rule for one pixel, written out.
void MergeOne(uint8_t* d, const uint8_t* s, int srcPercent, int dstPercent) {
    const int kS = s[3] * srcPercent / 100, kD = d[3] * dstPercent / 100;
    // The weights kS and wD add up to total, so a merged colour cannot exceed 255. For kS = kD =
    // 128, p is 64, total 192 and wD 64.
    const int p = kS * kD / 255, total = kS + kD - p, wD = kD - p;
    // Happens only when both scaled alphas are 0; without this exit the division below would be by
    // zero.
    if (total == 0) {
        std::memset(d, 0, 4);
        return;
    }
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * kS + d[c] * wD) / total);
    // Truncated separately from total, so the two can differ by one: for kS = kD = 128 this gives
    // 128 + 63 = 191, while total is 192.
    d[3] = static_cast<uint8_t>(kS + (255 - kS) * kD / 255);
}

// Every pair of alphas with colours at both ends and between, four pixels at a time.
TEST(MergeFour, MatchesTheRuleForEveryAlphaPair) {
    const int percents[][2] = {{100, 100}, {50, 80}, {0, 100}, {100, 0}, {37, 63}, {1, 99}};
    const int colours[][2] = {{0, 0}, {255, 255}, {255, 0}, {0, 255}, {200, 100}, {17, 240}, {128, 127}, {1, 254}};
    for (const auto& pc : percents) {
        for (int sA = 0; sA < 256; ++sA) {
            // Each group of four takes the alphas dA to dA + 3, so steps of 4 still reach all 256
            // values.
            for (int dA = 0; dA < 256; dA += 4) {
                for (const auto& c : colours) {
                    uint8_t s[16], d[16], want[16];
                    for (int p = 0; p < 4; ++p) {
                        const uint8_t sp[4] = {uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[0] ^ c[1]), uint8_t(sA)};
                        const uint8_t dp[4] = {uint8_t(c[1]), uint8_t(c[0]), uint8_t(c[0] + p), uint8_t(dA + p)};
                        std::memcpy(s + 4 * p, sp, 4);
                        std::memcpy(d + 4 * p, dp, 4);
                    }
                    // Copied before the merge, because MergeOne and MergeFour both overwrite their
                    // destination.
                    std::memcpy(want, d, 16);
                    for (int p = 0; p < 4; ++p) MergeOne(want + 4 * p, s + 4 * p, pc[0], pc[1]);
                    rastrelle::MergeFour(d, s, pc[0], pc[1]);
                    ASSERT_EQ(std::memcmp(d, want, 16), 0) << "percents " << pc[0] << ", " << pc[1] << " sA " << sA
                                                           << " dA " << dA << " colours " << c[0] << ", " << c[1];
                }
            }
        }
    }
}

TEST(MergeFour, SamePixelsAsSourceAndDestination) {
    uint8_t pixels[16];
    for (int i = 0; i < 16; ++i) pixels[i] = static_cast<uint8_t>(53 * i + 5);
    uint8_t want[16];
    std::memcpy(want, pixels, 16);
    // Aliasing is harmless in MergeOne: both alphas are read first, and each colour byte is read
    // before it is written.
    for (int p = 0; p < 4; ++p) MergeOne(want + 4 * p, want + 4 * p, 90, 60);
    rastrelle::MergeFour(pixels, pixels, 90, 60);
    EXPECT_EQ(std::memcmp(pixels, want, 16), 0);
}

}  // namespace
