/*
 * Runs FitDestinationRegion over a table of image sizes and region pairs. The function cuts the
 * destination region to the image, shrinks the source region in proportion and reports whether
 * enough is left. It edits both regions in place, so the test passes copies and compares them with
 * the wanted regions afterwards. Rows that expect a refusal stop after the return value, so the
 * contents of the regions are then left unchecked.
 */
#include "core/destination_fit.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using rastrelle::FitDestinationRegion;
using rastrelle::ImageRegion;

struct FitCase {
    const char* name;
    int width, height;
    ImageRegion dst, src;
    bool fits;
    // Read only when fits is true; refused rows leave both as {}.
    ImageRegion wantDst, wantSrc;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class DestinationFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(DestinationFitTest, CutsTheDestinationAndShrinksTheSource) {
    const FitCase& c = GetParam();
    ImageRegion dst = c.dst;
    ImageRegion src = c.src;
    ASSERT_EQ(FitDestinationRegion(c.width, c.height, dst, src), c.fits);
    if (!c.fits) return;
    EXPECT_EQ((std::array{dst.x, dst.y, dst.width, dst.height}),
              (std::array{c.wantDst.x, c.wantDst.y, c.wantDst.width, c.wantDst.height}));
    EXPECT_EQ((std::array{src.x, src.y, src.width, src.height}),
              (std::array{c.wantSrc.x, c.wantSrc.y, c.wantSrc.width, c.wantSrc.height}));
}

// In "left", 10 of 40 destination columns are cut, so 10 * 20 / 40 = 5 source columns go too. In
// "cut_below_one_source_pixel" the share is 1 * 20 / 40, which truncates to 0, and the source
// stays whole. A single remaining column is refused, as "one_column_left" and
// "too_small_before_cut" show.
INSTANTIATE_TEST_SUITE_P(
    Regions, DestinationFitTest,
    testing::Values(
        FitCase{"inside", 100, 50, {10, 5, 20, 10}, {1, 2, 7, 8}, true, {10, 5, 20, 10}, {1, 2, 7, 8}},
        FitCase{"left", 100, 50, {-10, 0, 40, 10}, {0, 0, 20, 10}, true, {0, 0, 30, 10}, {5, 0, 15, 10}},
        FitCase{"right", 100, 50, {90, 0, 20, 10}, {0, 0, 20, 10}, true, {90, 0, 10, 10}, {0, 0, 10, 10}},
        FitCase{"top_and_bottom", 100, 50, {0, -5, 10, 60}, {0, 3, 10, 12}, true, {0, 0, 10, 50}, {0, 4, 10, 10}},
        FitCase{"cut_below_one_source_pixel",
                100,
                50,
                {-1, 0, 40, 10},
                {0, 0, 20, 10},
                true,
                {0, 0, 39, 10},
                {0, 0, 20, 10}},
        FitCase{"both_sides", 100, 50, {-50, 0, 200, 10}, {0, 0, 100, 10}, true, {0, 0, 100, 10}, {25, 0, 50, 10}},
        FitCase{"wholly_left", 100, 50, {-40, 0, 40, 10}, {0, 0, 20, 10}, false, {}, {}},
        FitCase{"one_column_left", 100, 50, {99, 0, 10, 10}, {0, 0, 20, 10}, false, {}, {}},
        FitCase{"starts_past_the_edge", 100, 50, {120, 0, 10, 10}, {0, 0, 20, 10}, false, {}, {}},
        FitCase{"too_small_before_cut", 100, 50, {0, 0, 1, 10}, {0, 0, 20, 10}, false, {}, {}},
        FitCase{"no_destination_image", 0, 0, {0, 0, 10, 10}, {0, 0, 20, 10}, false, {}, {}},
        FitCase{"extreme_products", 100, 50, {INT_MIN, 0, INT_MAX, 10}, {0, 0, INT_MAX, 10}, false, {}, {}},
        FitCase{"source_leaves_int_range", 100, 50, {-10, 0, 12, 10}, {INT_MAX - 5, 0, INT_MAX, 10}, false, {}, {}},
        FitCase{"large_but_fitting", 100, 50, {INT_MAX - 1, 0, 2, 10}, {0, 0, 2, 10}, false, {}, {}}));

}  // namespace
