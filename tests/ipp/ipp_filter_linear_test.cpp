/*
 * Checks the fixed 3 x 3 sharpen and Gauss filters and the box filter with a free mask and anchor.
 * The source pointer handed to a filter addresses the first pixel of the region, not of the
 * buffer, so each test leaves enough pixels around the region for the mask to reach. Expected
 * values come from hand-worked sums, from a direct evaluation of the mean over the mask, or from
 * comparing an in-place run with one into a separate buffer.
 */
#include "filter_fixtures.h"

#include <ipp_filter_box.h>
#include <ipp_filter_fixed.h>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A 3 x 3 buffer of value around, centre at (1, 1), with its one output written to a fresh buffer.
Pixel FilterCentre(Ipp8u centre, Ipp8u around, bool gauss, int cornerValue = -1) {
    C4Buffer src(3, 3, Grey(around));
    src.Set(1, 1, Grey(centre));
    // The default of -1 leaves the corner at the surrounding value, while 0 and above replace it,
    // so one neighbour's weight can be measured alone.
    if (cornerValue >= 0) src.Set(0, 0, Grey(static_cast<Ipp8u>(cornerValue)));
    // 7 is none of the results the callers expect, so an output that was never written shows up as
    // a mismatch.
    C4Buffer dst(1, 1, Grey(7));
    // One row down and 4 bytes along is pixel (1, 1), the only one whose eight neighbours all lie
    // in the buffer.
    const Ipp8u* p = src.Data() + src.step + 4;
    const IppStatus status = gauss ? ippiFilterGauss_8u_C4R(p, src.step, dst.Data(), dst.step, {1, 1}, ippMskSize3x3)
                                   : ippiFilterSharpen_8u_C4R(p, src.step, dst.Data(), dst.step, {1, 1});
    // An ASSERT can't be used here, since it returns without a value and this function has to
    // return a pixel.
    EXPECT_EQ(status, ippStsNoErr);
    return dst.At(0, 0);
}

}  // namespace

TEST(IppFilterSharpen, KernelRoundingAndSaturation) {
    EXPECT_EQ(FilterCentre(100, 50, false), Grey(150));  // (16 * 100 - 8 * 50) / 8
    EXPECT_EQ(FilterCentre(255, 0, false), Grey(255));   // 510 saturates
    EXPECT_EQ(FilterCentre(0, 255, false), Grey(0));     // -255 saturates
    // 16 * 1 / 8 = 2: with dark neighbours the centre is doubled.
    EXPECT_EQ(FilterCentre(1, 0, false), Grey(2));
    EXPECT_EQ(FilterCentre(0, 0, false, 3), Grey(0));  // -3 / 8 rounds to 0
    EXPECT_EQ(FilterCentre(10, 10, false), Grey(10));  // a flat area is unchanged
}

TEST(IppFilterGauss, KernelAndRoundingHalfUp) {
    EXPECT_EQ(FilterCentre(100, 0, true), Grey(25));     // 4 / 16
    EXPECT_EQ(FilterCentre(0, 0, true, 100), Grey(6));   // 100 / 16 = 6.25
    EXPECT_EQ(FilterCentre(0, 0, true, 200), Grey(13));  // 12.5 rounds up
    EXPECT_EQ(FilterCentre(200, 200, true), Grey(200));
}

TEST(IppFixedFilters, InPlaceGivesTheOutOfPlaceResult) {
    for (bool gauss : {false, true}) {
        C4Buffer src = ScrambledBuffer(7, 6);
        // The region is 5 x 4 inside 7 x 6 pixels, which leaves the one-pixel ring the kernel
        // reads.
        C4Buffer separate(5, 4);
        C4Buffer inPlace = src;
        const auto run = [gauss](const Ipp8u* from, int fromStep, Ipp8u* to, int toStep) {
            return gauss ? ippiFilterGauss_8u_C4R(from, fromStep, to, toStep, {5, 4}, ippMskSize3x3)
                         : ippiFilterSharpen_8u_C4R(from, fromStep, to, toStep, {5, 4});
        };
        Ipp8u* inner = inPlace.Data() + inPlace.step + 4;
        ASSERT_EQ(run(src.Data() + src.step + 4, src.step, separate.Data(), separate.step), ippStsNoErr);
        // Source and destination are the same pixels, so a filter that reads back a neighbour it
        // has already overwritten gives a different result from the separate run.
        ASSERT_EQ(run(inner, inPlace.step, inner, inPlace.step), ippStsNoErr);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(inPlace.At(x + 1, y + 1), separate.At(x, y)) << gauss << x << "," << y;
        // The two opposite corners belong to the ring, which is read but must keep its bytes.
        EXPECT_EQ(inPlace.At(0, 0), src.At(0, 0));
        EXPECT_EQ(inPlace.At(6, 5), src.At(6, 5));
    }
}

TEST(IppFixedFilters, Statuses) {
    C4Buffer b(3, 3);
    Ipp8u* p = b.Data() + b.step + 4;
    EXPECT_EQ(ippiFilterSharpen_8u_C4R(nullptr, b.step, p, b.step, {1, 1}), ippStsNullPtrErr);
    EXPECT_EQ(ippiFilterSharpen_8u_C4R(p, b.step, p, b.step, {0, 1}), ippStsSizeErr);
    EXPECT_EQ(ippiFilterSharpen_8u_C4R(p, 0, p, b.step, {1, 1}), ippStsStepErr);
    EXPECT_EQ(ippiFilterGauss_8u_C4R(p, b.step, nullptr, b.step, {1, 1}, ippMskSize3x3), ippStsNullPtrErr);
    EXPECT_EQ(ippiFilterGauss_8u_C4R(p, b.step, p, b.step, {1, -1}, ippMskSize3x3), ippStsSizeErr);
    EXPECT_EQ(ippiFilterGauss_8u_C4R(p, b.step, p, -4, {1, 1}, ippMskSize3x3), ippStsStepErr);
    // The Gauss filter takes a mask size argument, yet 1 x 3 is refused even though the region and
    // steps are valid.
    EXPECT_EQ(ippiFilterGauss_8u_C4R(p, b.step, p, b.step, {1, 1}, ippMskSize1x3), ippStsMaskSizeErr);
}

TEST(IppFilterBox, MeanOverTheMaskAtItsAnchor) {
    // Rows 1 2 3 4 / 5 6 7 8 / 9 10 11 12, one byte a pixel.
    std::vector<Ipp8u> src(12);
    std::iota(src.begin(), src.end(), 1);
    Ipp8u out[2] = {};
    // Offset 5 is the pixel with value 6, and the centred mask covers 1 2 3, 5 6 7 and 9 10 11 for
    // the first output.
    ASSERT_EQ(ippiFilterBox_8u_C1R(src.data() + 5, 4, out, 2, {2, 1}, {3, 3}, {1, 1}), ippStsNoErr);
    EXPECT_EQ(out[0], 6);  // 54 / 9
    EXPECT_EQ(out[1], 7);  // 63 / 9
    // A 2 x 1 mask anchored at its right cell averages each pixel with its left neighbour.
    ASSERT_EQ(ippiFilterBox_8u_C1R(src.data() + 1, 4, out, 2, {2, 1}, {2, 1}, {1, 0}), ippStsNoErr);
    EXPECT_EQ(out[0], 2);  // 1.5 rounds up
    // Rounding halves to the even number would give 2 here, so this pins rounding up where the 1.5
    // above can't.
    EXPECT_EQ(out[1], 3);  // 2.5 rounds up
}

TEST(IppFilterBox, MatchesTheDefinitionOnAllFourChannels) {
    const C4Buffer src = ScrambledBuffer(20, 15);
    const IppiSize mask{7, 5};
    const IppiPoint anchor{2, 3};
    C4Buffer dst(14, 11);
    // The region starts at pixel (2, 3), equal to the anchor. With a 7 x 5 mask, 20 - 7 + 1 = 14
    // columns and 15 - 5 + 1 = 11 rows fit, so the outermost masks touch the buffer's edges
    // exactly.
    ASSERT_EQ(ippiFilterBox_8u_C4R(src.bytes.data() + 3 * src.step + 8, src.step, dst.Data(), dst.step, dst.Size(),
                                   mask, anchor),
              ippStsNoErr);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 14; ++x)
            for (int c = 0; c < 4; ++c) {
                const auto values = MaskValues(src, 2, 3, x, y, mask, anchor, c);
                const int sum = std::accumulate(values.begin(), values.end(), 0);
                // The mask has 35 cells, and adding 17 before the division rounds to nearest; an
                // odd count has no ties.
                ASSERT_EQ(dst.At(x, y)[c], (sum + 17) / 35) << x << "," << y << " channel " << c;
            }
}

TEST(IppFilterBox, ColumnsTallerThanThirtyTwoBitSums) {
    // 255 x 16843010 passes 2^32, so the column sums need more than 32 bits.
    constexpr int kRows = 16843011;
    std::vector<Ipp8u> column(kRows, 255);
    Ipp8u out = 0;
    // The full sum is 255 * 16843011 = 4294967805. Wrapped to 32 bits it would be 509, and the
    // mean would come out as 0 instead of 255.
    ASSERT_EQ(ippiFilterBox_8u_C1R(column.data(), 1, &out, 1, {1, 1}, {1, kRows}, {0, 0}), ippStsNoErr);
    EXPECT_EQ(out, 255);
}

TEST(IppFilterBox, Statuses) {
    C4Buffer b(5, 5);
    Ipp8u* p = b.Data() + 2 * b.step + 8;
    const auto box = [&](const Ipp8u* src, int srcStep, IppiSize roi, IppiSize mask, IppiPoint anchor) {
        return ippiFilterBox_8u_C4R(src, srcStep, p, b.step, roi, mask, anchor);
    };
    EXPECT_EQ(box(nullptr, b.step, {1, 1}, {3, 3}, {1, 1}), ippStsNullPtrErr);
    EXPECT_EQ(box(p, b.step, {0, 1}, {3, 3}, {1, 1}), ippStsSizeErr);
    EXPECT_EQ(box(p, 0, {1, 1}, {3, 3}, {1, 1}), ippStsStepErr);
    // No anchor lies inside a mask of zero width, so this also fixes that the mask status wins
    // over the anchor status.
    EXPECT_EQ(box(p, b.step, {1, 1}, {0, 3}, {0, 1}), ippStsMaskSizeErr);
    // A mask 3 wide has anchors 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(box(p, b.step, {1, 1}, {3, 3}, {3, 1}), ippStsAnchorErr);
    EXPECT_EQ(box(p, b.step, {1, 1}, {3, 3}, {1, -1}), ippStsAnchorErr);
    // An even mask is fine for a mean; the median filter refuses one.
    EXPECT_EQ(box(p, b.step, {1, 1}, {2, 2}, {1, 1}), ippStsNoErr);
}
