/*
 * Checks the row blur and the motion blur in three ways: against values worked out by formula or
 * by hand, against the slow walk in ReferenceSmear, and byte for byte between the scalar level and
 * the level in force. The byte comparisons run one lambda twice, first under
 * test_support::AtScalar and then without that cap, over the pictures of AgreementPictures and
 * NearlyFlatRows. When the program itself is held to scalar the two runs take the same path, so
 * the vector forms are covered by its runs at higher levels. Random pictures have fixed seeds, so
 * a failure repeats with the same bytes.
 */
#include <rastrelle/pcl_blur.h>

#include "filter_images.h"
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace filtertest;

namespace {

struct Size {
    int width, height;
};

// Sizes that leave rows and columns over whole vectors of rows and pixels, down to one pixel.
constexpr Size kAwkwardSizes[] = {{1, 1}, {1, 5}, {2, 3}, {3, 4}, {4, 7}, {5, 9}, {6, 2}, {37, 6}, {130, 5}, {3, 19}};

// Runs of 0 and 255 of a different length in each channel, which push the sums past both
// ends of the byte range, and a ramp in alpha.
std::unique_ptr<FCObjImage> BarsImage(int width, int height, int bitCount) {
    auto image = MakeImage(width, height, bitCount);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division cuts x + y into stretches of period pixels, and the odd stretches
            // are 255: with period 3, sums 0 to 2 give 0 and 3 to 5 give 255.
            const auto bar = [&](int period) { return uint8_t((x + y) / period % 2 ? 255 : 0); };
            // The third period goes from 1 to 4 with the row and is never 0, which the division
            // needs. The alpha ramp wraps at 256: x = 52 in row 0 stores 260 as 4.
            SetPixel(*image, x, y, Bgra{bar(3), bar(7), bar(1 + y % 4), uint8_t(x * 5 + y)});
        }
    return image;
}

// The pictures every fast path is held to: random pixels and hard bars.
std::vector<std::unique_ptr<FCObjImage>> AgreementPictures(Size size, int bitCount) {
    std::vector<std::unique_ptr<FCObjImage>> pictures;
    pictures.push_back(RandomImage(size.width, size.height, bitCount, unsigned(size.width * 131 + size.height)));
    pictures.push_back(BarsImage(size.width, size.height, bitCount));
    return pictures;
}

TEST(FindConstants, PassesAConstantWithAGainJustAboveOne) {
    for (double sigma : {0.6, 2.1, 9.0, 40.0}) {
        double np[5], nm[5], dp[5], dm[5], ep[5], em[5];
        find_constants(np, nm, dp, dm, ep, em, sigma);
        EXPECT_EQ(dp[0], 0.0);
        EXPECT_EQ(dm[0], 0.0);
        EXPECT_EQ(nm[0], 0.0);
        EXPECT_EQ(np[4], 0.0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(dm[i], dp[i]);
        const double sum = [](const double* v) { return std::accumulate(v, v + 5, 0.0); }(np) +
                           std::accumulate(nm, nm + 5, 0.0);
        // On a constant input each recursion settles at the sum of its n terms over one plus the
        // sum of its d terms. Both directions have equal d terms, as checked above, so their gains
        // add over one denominator.
        const double gain = sum / (1 + std::accumulate(dp, dp + 5, 0.0));
        EXPECT_GT(gain, 1.0) << sigma;
        EXPECT_LT(gain, 1.002) << sigma;
    }
}

TEST(GaussIIRBlurImage, UniformRowsKeepTheirValueAndAlphaIsNotWritten) {
    for (int radius : {-5, 0, 1, 4, 20})
        for (int value : {0, 1, 100, 254, 255})
            for (int bits : {24, 32}) {
                SCOPED_TRACE(testing::Message() << "radius " << radius << " value " << value << " bits " << bits);
                const Bgra pixel{uint8_t(value), uint8_t(value), uint8_t(value), 77};
                const auto src = FilledImage(9, 2, bits, pixel);
                // The destination starts with alpha 66 and the source has 77, so finding 66
                // afterwards shows that alpha is neither blurred nor copied. A 24-bit image stores
                // no alpha, and 0 is expected there.
                const auto dst = FilledImage(9, 2, bits, Bgra{1, 2, 3, 66});
                GaussIIRBlurImage(*dst, *src, radius, nullptr);
                ExpectPixels(*dst, [&](int, int) { return Bgra{pixel[0], pixel[1], pixel[2], uint8_t(bits == 32 ? 66 : 0)}; });
            }
}

// Against the Gaussian that falls to 1/255 at radius + 1: a step blurs into its integral.
TEST(GaussIIRBlurImage, BlursAStepIntoTheGaussianIntegralAlongRowsOnly) {
    const int radius = 6;
    // The 49 is (radius + 1) squared, from solving exp(-49 / (2 * sigma * sigma)) = 1/255; sigma
    // comes to about 2.10. It must change together with radius.
    const double sigma = std::sqrt(-(49.0) / (2 * std::log(1.0 / 255)));
    auto src = MakeImage(40, 2, 24);
    for (int x = 0; x < 40; ++x) {
        // The two rows step in opposite directions and in different channels, so any mixing
        // between rows or channels shows up in the checks below.
        SetPixel(*src, x, 0, Bgra{uint8_t(x < 20 ? 0 : 200), 0, 0, 0});
        SetPixel(*src, x, 1, Bgra{0, uint8_t(x < 20 ? 200 : 0), 50, 0});
    }
    auto dst = MakeImage(40, 2, 24);
    GaussIIRBlurImage(*dst, *src, radius, nullptr);
    for (int x = 0; x < 40; ++x) {
        // The step lies between pixels 19 and 20, hence the centre at 19.5. The curve gives about
        // 81 at x = 19 and 119 at x = 20.
        const double rising = 200 * 0.5 * std::erfc(-(x - 19.5) / (sigma * std::sqrt(2.0)));
        EXPECT_NEAR(PixelOf(*dst, x, 0)[0], rising, 2.0) << x;
        EXPECT_NEAR(PixelOf(*dst, x, 1)[1], 200 - rising, 2.0) << x;
        EXPECT_EQ(PixelOf(*dst, x, 1)[2], 50) << x;
        EXPECT_EQ(PixelOf(*dst, x, 0)[1], 0) << x;
    }
}

TEST(GaussIIRBlurImage, InPlaceGivesTheSameResultAndEachRowIsReported) {
    const auto src = RandomImage(11, 4, 32, 5);
    FCObjImage dst(*src);
    // The separate result has to be made first, because the second call overwrites the source.
    GaussIIRBlurImage(dst, *src, 3, nullptr);
    ProgressLog progress;
    GaussIIRBlurImage(*src, *src, 3, &progress);
    EXPECT_EQ(pcltest::PixelBytes(*src), pcltest::PixelBytes(dst));
    // Row y of 4 reports y * 100 / 4 before rounding down, so the last report is 75 and 100 is not
    // sent.
    EXPECT_EQ(progress.reports, (std::vector<int>{0, 25, 50, 75}));
}

// The vector levels filter several rows at once; they give the one-row reference's bytes (the
// scalar level), into another image and in place, and report every row in turn.
TEST(GaussIIRBlurImage, EveryLevelGivesTheOneRowReferenceBytes) {
    for (int bits : {24, 32})
        for (const Size size : kAwkwardSizes)
            for (const auto& src : AgreementPictures(size, bits))
                for (int radius : {-5, 1, 5, 20, 1000}) {
                    SCOPED_TRACE(testing::Message() << bits << " bits, " << size.width << " x " << size.height
                                                    << ", radius " << radius);
                    std::vector<int> rows;
                    for (int y = 0; y < size.height; ++y) rows.push_back(y * 100 / size.height);
                    // Into another image with progress, and in place without.
                    const auto run = [&] {
                        // The same seed on both runs gives bytes the blur leaves alone, such as
                        // alpha, equal values in both results.
                        const auto dst = RandomImage(size.width, size.height, bits, 9);
                        ProgressLog progress;
                        GaussIIRBlurImage(*dst, *src, radius, &progress);
                        EXPECT_EQ(progress.reports, rows);
                        // The blur in place works on a copy, since src is used again by the second
                        // run and by the other radii.
                        FCObjImage inPlace(*src);
                        GaussIIRBlurImage(inPlace, inPlace, radius, nullptr);
                        return std::pair(pcltest::PixelBytes(*dst), pcltest::PixelBytes(inPlace));
                    };
                    // The cap ends when AtScalar returns, so the plain call after it runs at the
                    // level in force.
                    const auto reference = test_support::AtScalar(run);
                    const auto [into, inPlace] = run();
                    EXPECT_EQ(into, reference.first);
                    EXPECT_EQ(inPlace, reference.second);
                }
}

TEST(GaussIIRBlurImage, NeedsTwoColourImagesOfOneGeometry) {
    struct Pair {
        int dstW, dstH, dstBits, srcW, srcH, srcBits;
    };
    // The first three pairs differ in just one of width, height and depth; the last two match in
    // geometry but have depths of 8 and 16 bits.
    for (const Pair& p : {Pair{4, 3, 32, 5, 3, 32}, Pair{4, 3, 32, 4, 2, 32}, Pair{4, 3, 32, 4, 3, 24},
                          Pair{4, 3, 8, 4, 3, 8}, Pair{4, 3, 16, 4, 3, 16}}) {
        const auto dst = RandomImage(p.dstW, p.dstH, p.dstBits, 1);
        const auto src = RandomImage(p.srcW, p.srcH, p.srcBits, 2);
        const auto before = pcltest::PixelBytes(*dst);
        GaussIIRBlurImage(*dst, *src, 2, nullptr);
        EXPECT_EQ(pcltest::PixelBytes(*dst), before);
    }
}

// Each pixel but the last two of the walk: the mean of n pixels from it along the walk, the
// walk's last pixel repeated beyond the row.
Bgra ReferenceSmear(const DibImage& src, int x, int y, int length, bool leftwards, int channels) {
    const int width = rastrelle::ImageWidth(src);
    // Counts pixels from the start of the walk, so one calculation serves both directions; the
    // column is mirrored back when a pixel is read.
    const int pos = leftwards ? width - 1 - x : x;
    if (width < 3 || pos >= width - 2) return PixelOf(src, x, y);
    // The upper limit is applied first and the lower one last, so 2 wins when they conflict: width
    // 3 gives n = 2 although width - 2 is 1. At width 9, length 1000 gives 7 and length -4 gives
    // 2.
    const int n = std::max(std::min(length, width - 2), 2);
    int sums[4] = {};
    for (int k = 0; k < n; ++k) {
        // Windows near the end of the walk run past the row. At width 6 with n = 4, position 3
        // reads 3, 4, 5 and 5 again.
        const int at = std::min(pos + k, width - 1);
        const Bgra p = PixelOf(src, leftwards ? width - 1 - at : at, y);
        for (int c = 0; c < channels; ++c) sums[c] += p[c];
    }
    Bgra out{};
    // The mean is cut down, not rounded. With 3 channels the alpha stays 0, as ExpectPixels finds
    // it in a 24-bit image.
    for (int c = 0; c < channels; ++c) out[c] = uint8_t(sums[c] / n);
    return out;
}

TEST(MotionBlur, EachPixelBecomesTheMeanOfTheWindowAlongTheWalk) {
    for (int bits : {24, 32})
        for (int width : {2, 3, 4, 9})
            for (int length : {-4, 0, 1, 3, 4, 1000})
                for (int direction : {0, 1, 2}) {
                    SCOPED_TRACE(testing::Message() << bits << " bits, width " << width << ", length " << length
                                                    << ", direction " << direction);
                    const auto src = RandomImage(width, 2, bits, unsigned(width * 31 + length));
                    IMAGE_FILTER_PARAM param{};
                    param.nValue = length;
                    param.nParam1 = direction;
                    DibImage dst;
                    ASSERT_EQ(MotionBlur(&dst, src.get(), &param, nullptr), 1);
                    ExpectPixels(dst, [&](int x, int y) {
                        // Only direction 1 walks leftwards; 2 is expected to behave as 0.
                        return ReferenceSmear(*src, x, y, length, direction == 1, bits / 8);
                    });
                }
}

TEST(MotionBlur, WorkedRow) {
    auto src = pcltest::RowImage({{10, 0, 0, 0}, {20, 0, 0, 0}, {30, 0, 0, 0}, {40, 0, 0, 0}, {50, 0, 0, 0},
                                  {60, 0, 0, 0}},
                                 24);
    IMAGE_FILTER_PARAM param{};
    param.nValue = 4;
    DibImage dst;
    ASSERT_EQ(MotionBlur(&dst, src.get(), &param, nullptr), 1);
    std::vector<int> blue;
    for (int x = 0; x < 6; ++x) blue.push_back(PixelOf(dst, x, 0)[0]);
    // Windows of 4 give 100 / 4 = 25, 140 / 4 = 35, 180 / 4 = 45 and, with 60 repeated, 210 / 4 =
    // 52 after cutting. The last two pixels keep their values.
    EXPECT_EQ(blue, (std::vector<int>{25, 35, 45, 52, 50, 60}));

    MotionBlurImpl(src.get(), src.get(), &param);  // in place: the walk never reads what it wrote
    EXPECT_EQ(pcltest::PixelBytes(*src), pcltest::PixelBytes(dst));
}

// A row of value everywhere but one pixel one lower: every window sum is value * n or one
// less, the two sums nearest to a change of the mean. (A window of 41 is the shortest whose
// float reciprocal, times 41, falls below 1.)
std::unique_ptr<FCObjImage> NearlyFlatRows(int width, int bitCount, uint8_t value) {
    auto image = FilledImage(width, 2, bitCount, Bgra{value, value, value, value});
    // Needs value to be at least 1, as 0 would wrap to 255. With value 128 and a window of 41, a
    // full sum of 5248 must give 128 and 5247 must give 127, so a slightly low quotient is caught.
    const uint8_t lower = value - 1;
    SetPixel(*image, width / 3, 0, Bgra{lower, lower, lower, lower});
    return image;
}

// The vector form gives the reference's bytes, down to the widest window it takes and past it.
TEST(MotionBlur, EveryLevelGivesTheReferenceBytes) {
    struct Case {
        int width, length;
    };
    // Widths 1 and 2 are too narrow to be blurred, and the last two lengths are cut to width - 2,
    // that is to 62 and 128.
    const Case cases[] = {{1, 3}, {2, 3}, {3, 1}, {4, 2}, {5, 3}, {9, 4}, {37, 15}, {64, 63}, {130, 1000}};
    for (int bits : {24, 32})
        for (int direction : {0, 1}) {
            std::vector<std::pair<std::unique_ptr<FCObjImage>, int>> inputs;
            for (const Case& c : cases)
                for (auto& picture : AgreementPictures({c.width, 3}, bits))
                    inputs.emplace_back(std::move(picture), c.length);
            for (uint8_t value : {1, 128, 255}) {
                inputs.emplace_back(NearlyFlatRows(100, bits, value), 41);
                // A width of 8300 allows windows up to 8298, so 8192 and 8193 both reach the
                // filter uncut.
                inputs.emplace_back(NearlyFlatRows(8300, bits, value), 8192);
                inputs.emplace_back(NearlyFlatRows(8300, bits, value), 8193);
            }
            for (const auto& [src, length] : inputs) {
                SCOPED_TRACE(testing::Message() << bits << " bits, width " << rastrelle::ImageWidth(*src) << ", length "
                                                << length << ", direction " << direction);
                IMAGE_FILTER_PARAM param{};
                param.nValue = length;
                param.nParam1 = direction;
                const auto run = [&] {
                    DibImage dst;
                    // An ASSERT would not compile here, since it returns nothing from a lambda
                    // that has to return the bytes.
                    EXPECT_EQ(MotionBlur(&dst, src.get(), &param, nullptr), 1);
                    return pcltest::PixelBytes(dst);
                };
                const auto reference = test_support::AtScalar(run);
                EXPECT_EQ(run(), reference);
            }
        }
}

TEST(MotionBlur, RefusesAndLeavesTheDestination) {
    IMAGE_FILTER_PARAM param{};
    param.nValue = 3;
    const auto dst = RandomImage(4, 4, 32, 3);
    const auto before = pcltest::PixelBytes(*dst);
    // Same size as the destination, so the depth of 16 bits is the one reason for refusal.
    const auto shallow = RandomImage(4, 4, 16, 4);
    const auto good = RandomImage(4, 4, 32, 4);
    DibImage empty;
    EXPECT_EQ(MotionBlur(dst.get(), shallow.get(), &param, nullptr), 0);
    EXPECT_EQ(MotionBlur(dst.get(), &empty, &param, nullptr), 0);
    EXPECT_EQ(MotionBlur(dst.get(), good.get(), nullptr, nullptr), 0);
    EXPECT_EQ(pcltest::PixelBytes(*dst), before);
}

}  // namespace
