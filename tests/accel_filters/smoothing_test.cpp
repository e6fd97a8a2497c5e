/*
 * Exercises the sharpening, Gauss, median and box filters through one function pointer type, since
 * they share a signature. The meaning of the last argument differs: a number of passes for one
 * group, a radius for the other, and the two tables keep them apart. Small rows with hand-computed
 * results pin down how the edge is replicated, and what happens to destination pixels outside the
 * source. The remaining tests cover silent refusals, logged failures, the choice made by
 * SmoothImage and filtering in place.
 */
#include "filter_images.h"

#include <rastrelle/accel_filters.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

using Filter = int (*)(void*, void*, int);

// Here the third argument counts passes, and 0 copies the source.
const Filter kPassFilters[] = {FilterSharpen, FilterGauss, FilterMediaCross, FilterMediaVert, FilterMediaHorz};
// Here the third argument is a radius: 1 means a 3 x 3 square.
const Filter kRadiusFilters[] = {FilterMedian, FilterBox};

constexpr uint32_t kMarker = 0x12345678u;

}  // namespace

TEST(SmoothingRefusals, NothingWrittenNothingLogged) {
    OwnedImage s = MakeNumbered(4, 3), d = MakeImage(4, 3, kMarker), narrow = MakeImage(4, 3, 0, 24), empty(DICreate());
    OwnedImage smaller = MakeImage(3, 3, kMarker), larger = MakeImage(5, 3, kMarker);
    LogCapture log;
    // Expects 0 and an unchanged first pixel. The 24-bit destination was filled with 0, not the
    // marker, and the empty one has no pixel to read, hence the depth check.
    const auto refused = [&](void* dst, void* src, int count, Filter f) {
        EXPECT_EQ(f(dst, src, count), 0);
        if (DIGetBitCount(dst) == 32) {
            EXPECT_EQ(StoredPixel(dst, 0, 0), kMarker);
        }
    };
    for (Filter f : kPassFilters) {
        refused(d.get(), s.get(), -1, f);
        refused(d.get(), nullptr, 1, f);
        refused(d.get(), narrow.get(), 1, f);
        refused(narrow.get(), s.get(), 1, f);
        refused(d.get(), empty.get(), 1, f);
        refused(smaller.get(), s.get(), 1, f);  // D must hold S's area
    }
    // These refuse a destination larger than S, here 5 wide for 4, which the pass filters accept,
    // as the next test shows.
    for (Filter f : kRadiusFilters) {
        refused(d.get(), nullptr, 1, f);
        refused(empty.get(), s.get(), 1, f);
        refused(larger.get(), s.get(), 1, f);  // D must lie inside the work image
    }
    // FilterBox is left out because it logs a line for a negative radius, see below. SmoothImage
    // refuses the same value silently even for SMOOTH_BOX.
    refused(d.get(), s.get(), -1, FilterMedian);
    EXPECT_EQ(SmoothImage(d.get(), s.get(), SMOOTH_BOX, -1), 0);
    EXPECT_EQ(SmoothImage(d.get(), narrow.get(), SMOOTH_BOX, 1), 0);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), kMarker);
    EXPECT_TRUE(log.lines.empty());
}

TEST(PassFilters, NoPassesCopyTheSource) {
    for (Filter f : kPassFilters) {
        OwnedImage s = MakeNumbered(4, 3), d = MakeImage(5, 4, kMarker);
        ASSERT_EQ(f(d.get(), s.get(), 0), 1);
        // Outside S's area the cross median leaves opaque black, while the other filters keep what
        // D held.
        const uint32_t outside = f == FilterMediaCross ? 0xFF000000u : kMarker;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(StoredPixel(d.get(), x, y), x < 4 && y < 3 ? StoredPixel(s.get(), x, y) : outside)
                    << x << "," << y;
    }
}

TEST(PassFilters, SharpenWithTheEdgeReplicated) {
    OwnedImage s = MakeImage(3, 3, Grey4(50)), d = MakeImage(3, 3);
    SetStoredPixel(s.get(), 1, 1, Grey4(100));
    // The centre gives (16 * 100 - 8 * 50) / 8 = 150; elsewhere 43.75 rounds to 44.
    ASSERT_EQ(FilterSharpen(d.get(), s.get(), 1), 1);
    // Every other pixel has the centre once and seven 50s among its neighbours: (800 - 450) / 8.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(StoredPixel(d.get(), x, y), Grey4(x == 1 && y == 1 ? 150 : 44));
}

TEST(PassFilters, TheBorderIsNotRefreshedBetweenPasses) {
    OwnedImage s = RowImage({0, 160}), d = MakeImage(2, 1);
    // Weights 1 2 1 in both directions give (2 * 160 + 2 * (2 * 40 + 120)) / 16 = 45 for the left
    // pixel. A border refreshed from 40 120 would give 60 instead.
    ASSERT_EQ(FilterGauss(d.get(), s.get(), 2), 1);
    // First pass 40 120; the second reads the first pass's ring: 0 0 160 160 above and below.
    EXPECT_EQ(StoredRow(d.get(), 0), (std::vector<uint32_t>{Grey4(45), Grey4(115)}));
}

TEST(PassFilters, ThreePixelMedians) {
    OwnedImage row = RowImage({10, 90, 20}), d = MakeImage(3, 1);
    // With the edge repeated, the triples are 10 10 90, 10 90 20 and 90 20 20.
    ASSERT_EQ(FilterMediaHorz(d.get(), row.get(), 1), 1);
    EXPECT_EQ(StoredRow(d.get(), 0), (std::vector<uint32_t>{Grey4(10), Grey4(20), Grey4(20)}));

    OwnedImage column = MakeImage(1, 3), dc = MakeImage(1, 3);
    const uint32_t values[3] = {10, 90, 20};
    for (int y = 0; y < 3; ++y) SetStoredPixel(column.get(), 0, y, Grey4(values[y]));
    ASSERT_EQ(FilterMediaVert(dc.get(), column.get(), 1), 1);
    for (int y = 0; y < 3; ++y) EXPECT_EQ(StoredPixel(dc.get(), 0, y), Grey4(y == 0 ? 10 : 20));
}

TEST(PassFilters, CrossMedianTakesSourceAlphaAndLeavesTheRestOpaqueBlack) {
    OwnedImage s = MakeImage(3, 3, 0x80101010u), d = MakeImage(4, 4, kMarker);
    SetStoredPixel(s.get(), 1, 1, 0x40F0F0F0u);
    // One bright pixel among the five of a cross cannot be the median, so the colour is 0x10
    // everywhere in S's area, and just the alpha shows where the centre was.
    ASSERT_EQ(FilterMediaCross(d.get(), s.get(), 1), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint32_t expected = x == 3 || y == 3 ? 0xFF000000u : x == 1 && y == 1 ? 0x40101010u : 0x80101010u;
            EXPECT_EQ(StoredPixel(d.get(), x, y), expected) << x << "," << y;
        }
}

TEST(RadiusFilters, SquareMedianAndMeanWithTheEdgeReplicated) {
    OwnedImage s = RowImage({0, 90, 90, 0}), d = MakeImage(4, 1);
    // The single row is repeated above and below, so each column counts three times and the result
    // is that of a three-pixel median.
    ASSERT_EQ(FilterMedian(d.get(), s.get(), 1), 1);
    EXPECT_EQ(StoredRow(d.get(), 0), (std::vector<uint32_t>{0, Grey4(90), Grey4(90), 0}));
    OwnedImage one = RowImage({0, 90, 0, 0});
    // The 90 lies within reach of the first three pixels, (0 + 0 + 90) / 3 = 30, but not of the
    // last.
    ASSERT_EQ(FilterBox(d.get(), one.get(), 1), 1);
    EXPECT_EQ(StoredRow(d.get(), 0), (std::vector<uint32_t>{Grey4(30), Grey4(30), Grey4(30), 0}));
    ASSERT_EQ(FilterBox(d.get(), s.get(), 0), 1);
    EXPECT_EQ(StoredRow(d.get(), 0), StoredRow(s.get(), 0));
}

TEST(RadiusFilters, ANegativeBoxRadiusFailsWithOneLine) {
    OwnedImage s = MakeImage(10, 10, kMarker), d = MakeImage(10, 10);
    LogCapture log;
    // The work image measures S plus twice the radius, so a negative radius shrinks it: 10 - 2 =
    // 8, and 10 - 12 = -2.
    EXPECT_EQ(FilterBox(d.get(), s.get(), -1), 0);  // an 8 x 8 work image, then a border of -1
    EXPECT_EQ(FilterBox(d.get(), s.get(), -6), 0);  // no work image of -2 x -2
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size",
                                                    L"ippStsErr: Unknown/unspecified error, -2"}));
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), 0u);
}

TEST(SmoothingFailures, AnEmptySourceFailsInTheBorderFill) {
    // Unlike a handle fresh from DICreate, a 0 x 0 image made with a depth passes the argument
    // checks, so the error is logged.
    OwnedImage s = MakeImage(0, 0), d = MakeImage(2, 2);
    LogCapture log;
    EXPECT_EQ(FilterSharpen(d.get(), s.get(), 1), 0);
    // The radius filters need a 0 x 0 destination here, since a larger one would be refused
    // earlier without a line.
    EXPECT_EQ(FilterMedian(MakeImage(0, 0).get(), s.get(), 1), 0);
    EXPECT_EQ(FilterGauss(d.get(), s.get(), 1), 0);
    EXPECT_EQ(FilterBox(MakeImage(0, 0).get(), s.get(), 1), 0);
    EXPECT_EQ(log.lines, (std::vector<std::wstring>(4, L"ippStsSizeErr: Wrong value of data size")));
}

TEST(SmoothImage, SelectsTheFilterByType) {
    const struct {
        int type;
        Filter filter;
    } cases[] = {{SMOOTH_BOX, FilterBox},
                 {SMOOTH_MEDIAN, FilterMedian},
                 {SMOOTH_MEDIAN_HORZ, FilterMediaHorz},
                 {SMOOTH_MEDIAN_VERT, FilterMediaVert},
                 {SMOOTH_MEDIAN_CROSS, FilterMediaCross},
                 {SMOOTH_GAUSS, FilterGauss},
                 {6, FilterMedian},
                 {100, FilterMedian},
                 {-1, FilterMedian}};
    // The same parameter, 2, serves as passes or as radius depending on the filter. The types 6,
    // 100 and -1 stand for values without a filter of their own, which fall back to FilterMedian.
    OwnedImage s = MakeScrambled(6, 5);
    for (const auto& c : cases) {
        OwnedImage viaSmooth = MakeImage(6, 5), direct = MakeImage(6, 5);
        ASSERT_EQ(SmoothImage(viaSmooth.get(), s.get(), c.type, 2), 1);
        ASSERT_EQ(c.filter(direct.get(), s.get(), 2), 1);
        EXPECT_EQ(AllPixels(viaSmooth.get()), AllPixels(direct.get())) << c.type;
    }
    OwnedImage box = MakeImage(6, 5), median = MakeImage(6, 5);
    FilterBox(box.get(), s.get(), 2);
    FilterMedian(median.get(), s.get(), 2);
    // If box and median agreed on this image, the comparisons above could not tell which of them
    // had been chosen.
    EXPECT_NE(AllPixels(box.get()), AllPixels(median.get()));
}

TEST(SmoothingInPlace, DestinationMayBeTheSource) {
    for (Filter f : {FilterSharpen, FilterGauss, FilterMediaCross, FilterMedian, FilterBox}) {
        for (const int parameter : {1, 2}) {
            OwnedImage s = MakeScrambled(6, 5), copy = MakeScrambled(6, 5), d = MakeImage(6, 5);
            // The reference is made from a separate copy. A filter that read pixels it had already
            // overwritten would differ from it.
            ASSERT_EQ(f(d.get(), copy.get(), parameter), 1);
            ASSERT_EQ(f(s.get(), s.get(), parameter), 1);
            EXPECT_EQ(AllPixels(s.get()), AllPixels(d.get()));
        }
    }
}
