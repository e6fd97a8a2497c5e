/*
 * Runs the channel mean and the forward gamma over small four-byte-pixel buffers and compares them
 * with hand-worked numbers. Each function is first checked on a good region, then given a null
 * pointer and an empty size. Gamma is also given a zero and a negative step. The fourth byte of
 * every pixel must neither enter a mean nor be changed by gamma.
 */
#include "c4_buffer.h"

#include <ipp_gamma.h>
#include <ipp_mean.h>

#include <gtest/gtest.h>

TEST(IppMean, ChannelMeansWithAlphaIgnored) {
    C4Buffer b(2, 2);
    b.Set(0, 0, {10, 20, 30, 255});
    // Alpha differs in all four pixels so that using it would show. The first channel sums to 101,
    // and 101 / 4 = 25.25.
    b.Set(1, 0, {20, 20, 31, 0});
    b.Set(0, 1, {30, 20, 32, 9});
    b.Set(1, 1, {41, 20, 33, 1});
    double mean[3] = {};
    ASSERT_EQ(ippiMean_8u_AC4R(b.Data(), b.step, b.Size(), mean), ippStsNoErr);
    EXPECT_EQ(mean[0], 25.25);
    EXPECT_EQ(mean[1], 20.0);
    EXPECT_EQ(mean[2], 31.5);
}

TEST(IppMean, ConstantRegionIsExactAndStatuses) {
    C4Buffer b(7, 3, {1, 2, 3, 4});
    double mean[3] = {};
    ASSERT_EQ(ippiMean_8u_AC4R(b.Data(), b.step, b.Size(), mean), ippStsNoErr);
    EXPECT_EQ(mean[0], 1.0);
    EXPECT_EQ(mean[1], 2.0);
    EXPECT_EQ(mean[2], 3.0);
    EXPECT_EQ(ippiMean_8u_AC4R(nullptr, b.step, b.Size(), mean), ippStsNullPtrErr);
    EXPECT_EQ(ippiMean_8u_AC4R(b.Data(), b.step, b.Size(), nullptr), ippStsNullPtrErr);
    EXPECT_EQ(ippiMean_8u_AC4R(b.Data(), b.step, {0, 3}, mean), ippStsSizeErr);
}

TEST(IppGamma, ForwardTableWithTiesToEven) {
    const int cases[][2] = {{0, 0}, {1, 4}, {2, 9}, {3, 14}, {4, 18}, {64, 125}, {128, 180}, {192, 221}, {254, 255}, {255, 255}};
    // Source alpha is 3 and destination alpha 77, so a copied alpha would fail the comparison.
    C4Buffer src(1, 10), dst(1, 10, Grey(77));
    for (int i = 0; i < 10; ++i) src.Set(0, i, {Ipp8u(cases[i][0]), Ipp8u(cases[i][0]), Ipp8u(cases[i][0]), 3});
    ASSERT_EQ(ippiGammaFwd_8u_AC4R(src.Data(), src.step, dst.Data(), dst.step, src.Size()), ippStsNoErr);
    for (int i = 0; i < 10; ++i) {
        const Ipp8u v = Ipp8u(cases[i][1]);
        EXPECT_EQ(dst.At(0, i), (Pixel{v, v, v, 77})) << "input " << cases[i][0];
    }
}

TEST(IppGamma, InPlaceAndStatuses) {
    C4Buffer b(2, 1, {64, 128, 192, 5});
    ASSERT_EQ(ippiGammaFwd_8u_AC4R(b.Data(), b.step, b.Data(), b.step, b.Size()), ippStsNoErr);
    EXPECT_EQ(b.At(1, 0), (Pixel{125, 180, 221, 5}));
    EXPECT_EQ(ippiGammaFwd_8u_AC4R(nullptr, b.step, b.Data(), b.step, b.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiGammaFwd_8u_AC4R(b.Data(), b.step, b.Data(), b.step, {2, 0}), ippStsSizeErr);
    EXPECT_EQ(ippiGammaFwd_8u_AC4R(b.Data(), 0, b.Data(), b.step, b.Size()), ippStsStepErr);
    EXPECT_EQ(ippiGammaFwd_8u_AC4R(b.Data(), b.step, b.Data(), -b.step, b.Size()), ippStsStepErr);
}
