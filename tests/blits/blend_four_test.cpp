/*
 * Compares BlendFour, in both its template forms, byte for byte with BlendOne, a plain one-pixel
 * version of the rule. CheckAll sweeps source alphas, colours and percentages and blends four
 * pixels per call, and the last test uses one buffer as both source and destination.
 */
#include "core/blend_four.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The rule for one pixel, written out.
void BlendOne(uint8_t* d, const uint8_t* s, int percent, bool raiseAlpha) {
    // Both divisions truncate. Alpha 128 at 50 percent gives k = 64, and then s = 200 over d = 100
    // gives 31900 / 255 = 125.
    const int k = s[3] * percent / 100;
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * k + d[c] * (255 - k)) / 255);
    // The unscaled source alpha is compared, so at 0 percent the colours stay but the alpha can
    // still rise.
    if (raiseAlpha && s[3] > d[3]) d[3] = s[3];
}

// Every source alpha and colour against every destination colour, for a spread of percentages,
// four pixels at a time.
template <bool RaiseAlpha>
void CheckAll() {
    for (int percent : {0, 1, 33, 50, 99, 100}) {
        for (int sA = 0; sA < 256; ++sA) {
            for (int sc = 0; sc < 256; ++sc) {
                for (int dc = 0; dc < 256; dc += 16) {
                    uint8_t s[16], d[16], want[16];
                    for (int p = 0; p < 4; ++p) {
                        const uint8_t sp[4] = {uint8_t(sc), uint8_t(255 - sc), uint8_t(sc ^ 0x5A), uint8_t(sA)};
                        // The terms in p make the four destination pixels differ, so results
                        // landing in the wrong pixel show up. The alpha wraps at 256: sA = 200
                        // gives 200, 8, 72 and 136, which covers destination alphas equal to and
                        // below the source's, while a small sA covers larger ones.
                        const uint8_t dp[4] = {uint8_t(dc + p), uint8_t(255 - dc - p), uint8_t(7 * (dc + p)),
                                               uint8_t(sA + 64 * p)};
                        std::memcpy(s + 4 * p, sp, 4);
                        std::memcpy(d + 4 * p, dp, 4);
                    }
                    // Taken before BlendFour overwrites d, because BlendOne also works in place.
                    std::memcpy(want, d, 16);
                    for (int p = 0; p < 4; ++p) BlendOne(want + 4 * p, s + 4 * p, percent, RaiseAlpha);
                    rastrelle::BlendFour<RaiseAlpha>(d, s, percent);
                    ASSERT_EQ(std::memcmp(d, want, 16), 0)
                        << "percent " << percent << " sA " << sA << " s " << sc << " d " << dc;
                }
            }
        }
    }
}

TEST(BlendFour, KeepsTheAlphaAndMatchesTheRule) { CheckAll<false>(); }

TEST(BlendFour, RaisesTheAlphaAndMatchesTheRule) { CheckAll<true>(); }

TEST(BlendFour, SamePixelsAsSourceAndDestination) {
    uint8_t pixels[16];
    for (int i = 0; i < 16; ++i) pixels[i] = static_cast<uint8_t>(37 * i + 11);
    uint8_t want[16];
    std::memcpy(want, pixels, 16);
    // Blending a pixel with itself gives v * k + v * (255 - k) = 255 * v, so want keeps the
    // starting pattern.
    for (int p = 0; p < 4; ++p) BlendOne(want + 4 * p, want + 4 * p, 70, true);
    rastrelle::BlendFour<true>(pixels, pixels, 70);
    EXPECT_EQ(std::memcmp(pixels, want, 16), 0);
}

}  // namespace
