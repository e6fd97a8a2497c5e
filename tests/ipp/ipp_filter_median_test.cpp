/*
 * Checks the general median filter and the three small ones (vertical, horizontal and cross)
 * against results worked out independently. The general filter runs on a scrambled picture and is
 * compared with a median taken from the values MaskValues gathers for each pixel and channel. The
 * small ones are checked on a hand-made 3 x 3 picture, then in place against out of place. The
 * filters read pixels around the region they are given, so every source pointer starts far enough
 * inside its buffer for the mask to fit.
 */
#include "filter_fixtures.h"

#include <ipp_filter_median.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

TEST(IppFilterMedian, MatchesTheDefinitionOnAllFourChannels) {
    // Large enough for a 12 x 9 output starting at (3, 3): the 5 x 7 mask with anchor (2, 3) reads
    // columns 1 to 16 and rows 0 to 14.
    const C4Buffer src = ScrambledBuffer(19, 16);
    for (const auto& [mask, anchor] :
         {std::pair<IppiSize, IppiPoint>{{5, 7}, {2, 3}}, {{3, 3}, {0, 2}}, {{1, 1}, {0, 0}}}) {
        C4Buffer dst(12, 9);
        // 3 rows down and 3 pixels of 4 bytes along, the same (3, 3) that MaskValues gets below.
        // The two must change together.
        ASSERT_EQ(ippiFilterMedian_8u_C4R(src.bytes.data() + 3 * src.step + 12, src.step, dst.Data(), dst.step,
                                          dst.Size(), mask, anchor),
                  ippStsNoErr);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x)
                for (int c = 0; c < 4; ++c) {
                    auto values = MaskValues(src, 3, 3, x, y, mask, anchor, c);
                    // The masks hold an odd number of cells, so index size / 2 is the exact
                    // middle: 17 of 35 for 5 x 7, 4 of 9 for 3 x 3. nth_element puts the right
                    // value there without sorting the rest.
                    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
                    ASSERT_EQ(dst.At(x, y)[c], values[values.size() / 2]) << mask.width << " " << x << "," << y;
                }
    }
}

TEST(IppFilterMedian, Statuses) {
    C4Buffer b(5, 5);
    // Pixel (2, 2), the centre, so that a 3 x 3 mask around it stays inside the buffer.
    Ipp8u* p = b.Data() + 2 * b.step + 8;
    const auto median = [&](const Ipp8u* src, int step, IppiSize roi, IppiSize mask, IppiPoint anchor) {
        return ippiFilterMedian_8u_C4R(src, step, p, b.step, roi, mask, anchor);
    };
    EXPECT_EQ(median(nullptr, b.step, {1, 1}, {3, 3}, {1, 1}), ippStsNullPtrErr);
    EXPECT_EQ(median(p, b.step, {1, 0}, {3, 3}, {1, 1}), ippStsSizeErr);
    EXPECT_EQ(median(p, -1, {1, 1}, {3, 3}, {1, 1}), ippStsStepErr);
    EXPECT_EQ(median(p, b.step, {1, 1}, {2, 3}, {1, 1}), ippStsMaskSizeErr);
    // Anchor row 0 is outside a mask of height -1 as well, yet the mask's status is the one
    // expected.
    EXPECT_EQ(median(p, b.step, {1, 1}, {3, -1}, {1, 0}), ippStsMaskSizeErr);
    EXPECT_EQ(median(p, b.step, {1, 1}, {3, 3}, {1, 3}), ippStsAnchorErr);
}

namespace {

// Rows of a 3 x 3 buffer, each pixel one value in every byte but alpha 200.
C4Buffer Rows3x3(const int (&values)[3][3]) {
    C4Buffer b(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Ipp8u v = static_cast<Ipp8u>(values[y][x]);
            b.Set(x, y, {v, v, v, 200});
        }
    return b;
}

// The corners are all above the cross's median, so a filter that took them in would be caught: the
// median of all nine is 50, that of the cross 30.
const int kCross[3][3] = {{90, 10, 80}, {30, 50, 20}, {70, 40, 60}};

}  // namespace

TEST(IppSmallMedians, ThreePixelsAndTheCross) {
    C4Buffer src = Rows3x3(kCross);
    const Ipp8u* centre = src.Data() + src.step + 4;
    C4Buffer dst(1, 1, {1, 2, 3, 4});
    ASSERT_EQ(ippiFilterMedianVert_8u_C4R(centre, src.step, dst.Data(), dst.step, {1, 1}, ippMskSize1x3), ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), (Pixel{40, 40, 40, 200}));  // of 10, 50, 40
    ASSERT_EQ(ippiFilterMedianHoriz_8u_C4R(centre, src.step, dst.Data(), dst.step, {1, 1}, ippMskSize3x1), ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), (Pixel{30, 30, 30, 200}));  // of 30, 50, 20
    // The two calls before wrote alpha 200, so the pixel is reset to show that the cross leaves
    // alpha at 4.
    dst.Set(0, 0, {1, 2, 3, 4});
    ASSERT_EQ(ippiFilterMedianCross_8u_AC4R(centre, src.step, dst.Data(), dst.step, {1, 1}, ippMskSize3x3),
              ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), (Pixel{30, 30, 30, 4}));  // of 10, 30, 50, 20, 40; alpha not written
}

TEST(IppSmallMedians, InPlaceGivesTheOutOfPlaceResult) {
    using Filter = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiMaskSize);
    const struct {
        Filter filter;
        IppiMaskSize mask;
    } filters[] = {{ippiFilterMedianVert_8u_C4R, ippMskSize1x3},
                   {ippiFilterMedianHoriz_8u_C4R, ippMskSize3x1},
                   {ippiFilterMedianCross_8u_AC4R, ippMskSize3x3}};
    for (const auto& f : filters) {
        const C4Buffer src = ScrambledBuffer(8, 7);
        // Starting from a copy of the source makes the ring, and the alpha that the cross form
        // does not write, equal in both buffers, so all their bytes can be compared.
        C4Buffer separate = src;
        C4Buffer inPlace = src;
        const int offset = src.step + 4;
        ASSERT_EQ(
            f.filter(src.bytes.data() + offset, src.step, separate.Data() + offset, separate.step, {6, 5}, f.mask),
            ippStsNoErr);
        ASSERT_EQ(f.filter(inPlace.Data() + offset, src.step, inPlace.Data() + offset, src.step, {6, 5}, f.mask),
                  ippStsNoErr);
        EXPECT_EQ(inPlace.bytes, separate.bytes) << f.mask;
    }
}

TEST(IppSmallMedians, Statuses) {
    C4Buffer b(3, 3);
    Ipp8u* p = b.Data() + b.step + 4;
    EXPECT_EQ(ippiFilterMedianVert_8u_C4R(p, b.step, nullptr, b.step, {1, 1}, ippMskSize1x3), ippStsNullPtrErr);
    // Each small filter accepts just its own shape: a mask lying the other way is refused, and so
    // is 1 x 5, which has the right direction but the wrong length.
    EXPECT_EQ(ippiFilterMedianVert_8u_C4R(p, b.step, p, b.step, {1, 1}, ippMskSize3x1), ippStsMaskSizeErr);
    EXPECT_EQ(ippiFilterMedianVert_8u_C4R(p, b.step, p, b.step, {1, 1}, ippMskSize1x5), ippStsMaskSizeErr);
    EXPECT_EQ(ippiFilterMedianHoriz_8u_C4R(p, b.step, p, b.step, {0, 1}, ippMskSize3x1), ippStsSizeErr);
    EXPECT_EQ(ippiFilterMedianHoriz_8u_C4R(p, b.step, p, b.step, {1, 1}, ippMskSize1x3), ippStsMaskSizeErr);
    EXPECT_EQ(ippiFilterMedianCross_8u_AC4R(p, 0, p, b.step, {1, 1}, ippMskSize3x3), ippStsStepErr);
    EXPECT_EQ(ippiFilterMedianCross_8u_AC4R(p, b.step, p, b.step, {1, 1}, ippMskSize5x5), ippStsMaskSizeErr);
}
