// Destination and source the same image: the result is that of reading from a snapshot.
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using blits_test::TestImage;

using RegionOp = std::function<int(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY)>;

// The name does three jobs: it is compared in the test to pick the 24-bit case, printed on
// failure, and made part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Operation {
    const char* name;
    RegionOp run;
};

// Functions that already have the eight-argument shape go in directly; the lambdas adapt the rest
// by fixing their extra arguments, such as 70 for AlphaBlend or 90 and 50 for MergeImage.
const Operation kOperations[] = {
    {"BltImage", DIBltImage},
    {"BltMask", DIBltMask},
    {"BltMaskEx", DIBltMaskEx},
    {"AlphaBlend", [](void* d, void* s, int x, int y, int w, int h, int sx,
                      int sy) { return DIAlphaBlend(d, s, x, y, w, h, sx, sy, 70); }},
    {"AlphaBlendExImpl8",
     [](void* d, void* s, int x, int y, int w, int h, int sx, int sy) {
         return AlphaBlendExImpl(static_cast<DibImage*>(d), static_cast<DibImage*>(s), x, y, w, h, sx, sy);
     }},
    {"AlphaBlendExImpl10",
     [](void* d, void* s, int x, int y, int w, int h, int sx, int sy) {
         // The entry above makes the same call with eight arguments; this one also passes the last
         // two, so both forms are run.
         return AlphaBlendExImpl(static_cast<DibImage*>(d), static_cast<DibImage*>(s), x, y, w, h, sx, sy, 80, 60);
     }},
    {"MergeImage", [](void* d, void* s, int x, int y, int w, int h, int sx,
                      int sy) { return DIMergeImage(d, s, x, y, w, h, sx, sy, 90, 50); }},
};

struct Shift {
    int dx, dy;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }
void PrintTo(const Shift& s, std::ostream* os) { *os << "shift (" << s.dx << ", " << s.dy << ")"; }

class SelfOverlapTest : public testing::TestWithParam<std::tuple<Operation, Shift>> {};

// Runs the operation twice from equal pixels, once reading a separate copy and once reading the
// image it writes to. Any source pixel overwritten before it is read makes the two results differ.
TEST_P(SelfOverlapTest, ReadsTheSourceBeforeWritingIt) {
    const auto& [op, shift] = GetParam();
    for (int bitCount : {32, 24}) {
        // Only BltImage is run on 24-bit images; the other operations are tried at 32 bits alone.
        if (bitCount != 32 && op.name != std::string("BltImage")) continue;
        TestImage image(12, 9, bitCount);
        image.FillPattern(3);
        const TestImage snapshot(image);
        // The expected image starts as a copy too, so pixels outside the region must also match.
        TestImage expected(image);
        // Source region at (3, 2), 6 x 5, laid at (3 + dx, 2 + dy).
        const int x = 3 + shift.dx, y = 2 + shift.dy;
        // With the shifts listed below, x runs from 0 to 5 and y from 0 to 4, so the 6 x 5 region
        // always stays inside the 12 x 9 image.
        ASSERT_EQ(op.run(expected.handle(), snapshot.handle(), x, y, 6, 5, 3, 2), 1);
        ASSERT_EQ(op.run(image.handle(), image.handle(), x, y, 6, 5, 3, 2), 1);
        EXPECT_EQ(image.Rows(), expected.Rows()) << bitCount << " bits";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shifts, SelfOverlapTest,
    testing::Combine(testing::ValuesIn(kOperations),
                     testing::Values(Shift{0, 0}, Shift{2, 0}, Shift{-2, 0}, Shift{0, 1}, Shift{0, -1}, Shift{1, 1},
                                     Shift{-3, 2}, Shift{2, -2}, Shift{-1, -1})),
    [](const auto& info) {
        const Shift s = std::get<1>(info.param);
        // A minus sign is not allowed in a test name, so the sign becomes a letter: BltImage with
        // Shift{-3, 2} gives BltImage_m3_p2.
        auto signedName = [](int v) { return (v < 0 ? "m" : "p") + std::to_string(v < 0 ? -v : v); };
        return std::string(std::get<0>(info.param).name) + "_" + signedName(s.dx) + "_" + signedName(s.dy);
    });

// At 8 pixels of 4 bytes a row is 32 bytes with no padding, so whole rows lie back to back in
// memory. Moving them three rows within one image makes source and destination overlap.
TEST(SelfOverlap, WholeRowShiftOfContiguousRows) {
    TestImage image(8, 8, 32);
    image.FillPattern(5);
    const TestImage snapshot(image);
    TestImage expected(image);
    ASSERT_EQ(BltImage(expected.image(), snapshot.image(), 0, 3, -1, -1, 0, 0), 1);
    ASSERT_EQ(BltImage(image.image(), image.image(), 0, 3, -1, -1, 0, 0), 1);
    EXPECT_EQ(image.Rows(), expected.Rows());
}

}  // namespace
