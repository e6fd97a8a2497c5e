/*
 * Checks the 32-bit blend functions, first on single pixels with worked results and then on whole
 * images. Small lambdas bring the functions to one signature, so that CheckPixel and the kBlends
 * loops can run the same checks on each of them. The later tests compare the forwarding entry
 * points with the functions they stand for, and settle which calls are refused with 0 and which
 * return 1 without writing.
 */
#include <rastrelle/blend.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using blits_test::Bgra;
using blits_test::TestImage;

// One source and one destination pixel with the same value in blue, green and red.
struct PixelCase {
    // Where a blend takes no percentage, its lambda drops the value and the cases carry 0 there.
    int sA, dA, s, d;
    int srcPercent, dstPercent;
    int colour, alpha;  // expected in blue, green and red, and in alpha
};

using Blend = std::function<int(DibImage*, const DibImage*, int, int)>;

// A failed ASSERT_EQ returns from this function only, so the caller's loop goes on to its next
// case.
void CheckPixel(const Blend& blend, const PixelCase& c) {
    TestImage dst(1, 1, 32);
    TestImage src(1, 1, 32);
    dst.Set32(0, 0, Bgra(c.d, c.d, c.d, c.dA));
    src.Set32(0, 0, Bgra(c.s, c.s, c.s, c.sA));
    ASSERT_EQ(blend(dst.image(), src.image(), c.srcPercent, c.dstPercent), 1);
    EXPECT_EQ(dst.Get32(0, 0), Bgra(c.colour, c.colour, c.colour, c.alpha))
        << "sA " << c.sA << " dA " << c.dA << " s " << c.s << " d " << c.d << " percents " << c.srcPercent << ", "
        << c.dstPercent;
}

TEST(AlphaBlendImpl, ScalesTheSourceAlphaAndKeepsTheDestinationAlpha) {
    const Blend blend = [](DibImage* d, const DibImage* s, int p, int) {
        // The order is destination x and y, width and height, then source x and y; -1 for a size
        // takes the whole extent.
        return AlphaBlendImpl(d, s, 0, 0, -1, -1, 0, 0, p);
    };
    // In the first case k = 128 * 50 / 100 = 64 and the colour is (200 * 64 + 100 * 191) / 255 =
    // 125. The destination alpha comes through unchanged in every row.
    for (const PixelCase& c : {
             PixelCase{128, 77, 200, 100, 50, 0, 125, 77},  // k = 64
             PixelCase{255, 10, 200, 100, 100, 0, 200, 10}, PixelCase{0, 10, 200, 100, 100, 0, 100, 10},
             PixelCase{255, 10, 255, 0, 33, 0, 84, 10},      // k = 84
             PixelCase{255, 10, 200, 100, 150, 0, 200, 10},  // above 100 taken as 100
             PixelCase{255, 10, 200, 100, -20, 0, 100, 10},  // below 0 taken as 0
         })
        CheckPixel(blend, c);
}

TEST(AlphaBlendExImpl8, WeighsBySourceAlphaAndKeepsTheLargerAlpha) {
    const Blend blend = [](DibImage* d, const DibImage* s, int, int) {
        return AlphaBlendExImpl(d, s, 0, 0, -1, -1, 0, 0);
    };
    // The source alpha is the weight directly: the last case gives (200 * 128 + 100 * 127) / 255 =
    // 150. The alpha result is the larger of the two, as the second and third cases show from
    // either side.
    for (const PixelCase& c : {
             PixelCase{0, 90, 200, 100, 0, 0, 100, 90},
             PixelCase{200, 100, 255, 0, 0, 0, 200, 200},
             PixelCase{200, 250, 255, 0, 0, 0, 200, 250},
             PixelCase{128, 0, 200, 100, 0, 0, 150, 128},
         })
        CheckPixel(blend, c);
}

TEST(AlphaBlendExImpl10, LaysTheSourceOverTheDestination) {
    const Blend blend = [](DibImage* d, const DibImage* s, int sp, int dp) {
        return AlphaBlendExImpl(d, s, 0, 0, -1, -1, 0, 0, sp, dp);
    };
    // kS and kD are the two alphas after their percentages. In the fifth case the colour is (250 *
    // 100 + 50 * 155) / 255 = 128 and the alpha 100 + 200 * 155 / 255 = 221, so the colour is not
    // divided by the resulting alpha. When both scaled alphas are 0 the destination colour stays,
    // so that rule has to come before the one for kD = 0, which would give the source colour.
    for (const PixelCase& c : {
             PixelCase{0, 200, 255, 40, 100, 50, 40, 100},    // kS = 0: colours stay
             PixelCase{128, 0, 200, 40, 100, 100, 200, 128},  // kD = 0: source colour
             PixelCase{255, 255, 255, 0, 50, 50, 127, 190},   // kS = kD = 127
             PixelCase{0, 0, 255, 40, 100, 100, 40, 0},       // outA = 0
             PixelCase{100, 200, 250, 50, 100, 100, 128, 221},
             PixelCase{255, 255, 255, 0, 500, -7, 255, 255},  // percentages taken as 100 and 0
         })
        CheckPixel(blend, c);
}

TEST(MergeImage, NormalisesByTheCombinedAlpha) {
    const Blend blend = [](DibImage* d, const DibImage* s, int sp, int dp) {
        return MergeImage(d, s, 0, 0, -1, -1, 0, 0, sp, dp);
    };
    // Here the colours are divided by T, not by 255: the third case gives 255 * 100 / 161 = 158,
    // while the stored alpha is 160. Two zero alphas clear the colours as well, where the
    // ten-argument AlphaBlendExImpl keeps them.
    for (const PixelCase& c : {
             PixelCase{255, 255, 200, 10, 100, 100, 200, 255},
             PixelCase{0, 0, 200, 10, 100, 100, 0, 0},         // T = 0 clears the pixel
             PixelCase{100, 100, 255, 0, 100, 100, 158, 160},  // T = 161, wD = 61, A = 160
             PixelCase{128, 255, 200, 100, 100, 100, 150, 255}, PixelCase{0, 200, 255, 40, 100, 100, 40, 200},
             PixelCase{200, 0, 255, 40, 100, 100, 255, 200},
             PixelCase{255, 255, 255, 0, 0, 0, 0, 0},  // both scaled to 0
         })
        CheckPixel(blend, c);
}

// The memo of the merge carries from pixel to pixel and row to row: a run of varied pairs,
// starting with (255, 255), gives the results of computing each pixel afresh.
TEST(MergeImage, RunsOfAlphaPairsMatchSinglePixels) {
    // The list repeats a pair, changes it, drops to zero alphas and returns to an earlier pair, so
    // a remembered result used for the wrong pair would show. At 80 percent the source alpha 255
    // becomes 204, so even the (255, 255) pixels are mixed.
    const int pairs[][2] = {{255, 255}, {255, 255}, {100, 100}, {100, 100}, {0, 0}, {255, 255}, {128, 255}, {0, 0}};
    TestImage dst(4, 2, 32);
    TestImage src(4, 2, 32);
    for (int i = 0; i < 8; ++i) {
        src.Set32(i % 4, i / 4, Bgra(255, 90, 7, pairs[i][0]));
        dst.Set32(i % 4, i / 4, Bgra(0, 200, 30, pairs[i][1]));
    }
    ASSERT_EQ(MergeImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 80, 100), 1);
    // A one-pixel call has no earlier pixel to carry anything over from, so it serves as the
    // reference.
    for (int i = 0; i < 8; ++i) {
        TestImage d1(1, 1, 32), s1(1, 1, 32);
        s1.Set32(0, 0, Bgra(255, 90, 7, pairs[i][0]));
        d1.Set32(0, 0, Bgra(0, 200, 30, pairs[i][1]));
        MergeImage(d1.image(), s1.image(), 0, 0, -1, -1, 0, 0, 80, 100);
        EXPECT_EQ(dst.Get32(i % 4, i / 4), d1.Get32(0, 0)) << i;
    }
}

TEST(Blends, ForwardersGiveTheSameResults) {
    TestImage src(5, 4, 32);
    src.FillPattern(9);
    TestImage base(5, 4, 32);
    base.FillPattern(2);
    // Each blend works on its own copy of base, since the functions write into their destination
    // and the results are compared with each other.
    auto run = [&](const std::function<int(TestImage&)>& blend) {
        TestImage dst(base);
        EXPECT_EQ(blend(dst), 1);
        return dst.Rows();
    };
    // The offsets and percentages differ between source and destination, so a forwarder that
    // swapped them could give different rows.
    const auto merged =
        run([&](TestImage& d) { return MergeImage(d.image(), src.image(), 1, 0, -1, -1, 0, 1, 70, 90); });
    EXPECT_EQ(merged,
              run([&](TestImage& d) { return AlphaBlendEx(d.image(), src.image(), 1, 0, -1, -1, 0, 1, 70, 90); }));
    EXPECT_EQ(merged,
              run([&](TestImage& d) { return DIMergeImage(d.handle(), src.handle(), 1, 0, -1, -1, 0, 1, 70, 90); }));
    EXPECT_EQ(merged,
              run([&](TestImage& d) { return DIAlphaBlendEx(d.handle(), src.handle(), 1, 0, -1, -1, 0, 1, 70, 90); }));
    const auto blended =
        run([&](TestImage& d) { return AlphaBlendImpl(d.image(), src.image(), 0, 1, 3, 3, 1, 0, 60); });
    EXPECT_EQ(blended, run([&](TestImage& d) { return AlphaBlend(d.image(), src.image(), 0, 1, 3, 3, 1, 0, 60); }));
    EXPECT_EQ(blended, run([&](TestImage& d) { return DIAlphaBlend(d.handle(), src.handle(), 0, 1, 3, 3, 1, 0, 60); }));
}

// Every blend, for the refusal and empty-region checks.
const std::function<int(void*, void*, int, int, int, int)> kBlends[] = {
    [](void* d, void* s, int x, int y, int sx, int sy) { return DIAlphaBlend(d, s, x, y, -1, -1, sx, sy, 100); },
    [](void* d, void* s, int x, int y, int sx, int sy) {
        // The handle is the DibImage pointer passed as void*, so a cast reaches the functions that
        // take images.
        return AlphaBlendExImpl(static_cast<DibImage*>(d), static_cast<DibImage*>(s), x, y, -1, -1, sx, sy);
    },
    [](void* d, void* s, int x, int y, int sx, int sy) {
        // The two trailing percentages select the ten-argument overload; the entry above calls the
        // eight-argument one.
        return AlphaBlendExImpl(static_cast<DibImage*>(d), static_cast<DibImage*>(s), x, y, -1, -1, sx, sy, 100, 100);
    },
    [](void* d, void* s, int x, int y, int sx, int sy) { return DIMergeImage(d, s, x, y, -1, -1, sx, sy, 100, 100); },
};

TEST(Blends, RefuseNegativeSourceNullAndOtherDepths) {
    TestImage dst(4, 4, 32);
    TestImage src(4, 4, 32);
    TestImage dst24(4, 4, 24);
    TestImage src8(4, 4, 8);
    src.FillPattern();
    dst24.FillPattern();
    const auto before24 = dst24.Rows();
    for (const auto& blend : kBlends) {
        // A negative source start is refused outright, unlike in BltImage, which moves the
        // destination start instead.
        EXPECT_EQ(blend(dst.handle(), src.handle(), 0, 0, -1, 0), 0);
        EXPECT_EQ(blend(dst.handle(), src.handle(), 0, 0, 0, -1), 0);
        EXPECT_EQ(blend(nullptr, src.handle(), 0, 0, 0, 0), 0);
        EXPECT_EQ(blend(dst.handle(), nullptr, 0, 0, 0, 0), 0);
        EXPECT_EQ(blend(dst24.handle(), src.handle(), 0, 0, 0, 0), 0);
        EXPECT_EQ(blend(dst.handle(), src8.handle(), 0, 0, 0, 0), 0);
    }
    // New test images start as zeros, so any nonzero byte would mean that a refused call had
    // written.
    for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
    EXPECT_EQ(dst24.Rows(), before24);
}

TEST(Blends, RegionOutsideTheDestinationGivesOneWithoutWriting) {
    TestImage dst(4, 4, 32);
    TestImage src(4, 4, 32);
    TestImage dst24(4, 4, 24);
    src.FillPattern();
    for (const auto& blend : kBlends) {
        EXPECT_EQ(blend(dst.handle(), src.handle(), 4, 0, 0, 0), 1);
        EXPECT_EQ(blend(dst.handle(), src.handle(), 0, -4, 0, 0), 1);
        // The 24-bit destination gives 0 when the region lies inside it, as the test above checks.
        // With an empty region it gives 1, so the region has to be judged before the depth.
        EXPECT_EQ(blend(dst24.handle(), src.handle(), 0, 4, 0, 0), 1);
    }
    for (uint8_t byte : dst.Rows()) ASSERT_EQ(byte, 0);
}

}  // namespace
