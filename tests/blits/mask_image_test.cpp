/*
 * Checks DIMaskImage, which merges a colour over the pixels outside a rectangle and keeps the
 * picture inside it. The table test masks a copy of a small picture and compares each pixel either
 * with the opaque colour or with the untouched original, where clear pixels count as 0. Separate
 * tests cover a translucent colour and the return values for a null rectangle, a null image and a
 * 24-bit image.
 */
#include <rastrelle/resize_wrappers.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using blits_test::Bgra;
using blits_test::TestImage;

constexpr uint32_t kOpaqueRed = 0xFFFF0000u;

// 6 x 4, every pixel distinct and half transparent, except (1, 1) and (4, 2), which are clear.
TestImage Picture() {
    TestImage image(6, 4, 32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) image.Set32(x, y, Bgra(10 * x, 20 * y, 7, 128));
    // The colour bytes are not 0 here, so the test can tell a cleared pixel from one that was
    // merely left alone.
    image.Set32(1, 1, Bgra(50, 60, 70, 0));
    image.Set32(4, 2, Bgra(50, 60, 70, 0));
    return image;
}

// The picture's pixel with alpha-0 pixels cleared, as the merge leaves it inside the rectangle.
uint32_t Kept(const TestImage& picture, int x, int y) {
    const uint32_t v = picture.Get32(x, y);
    return v >> 24 == 0 ? 0 : v;
}

struct MaskCase {
    const char* name;
    tagRECT rect;
    // Half-open bounds already cut to the 6 x 4 picture; four zeros mean that the colour covers
    // everything.
    int left, top, right, bottom;  // where the picture is kept
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskImageTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskImageTest, PaintsOutsideTheRectangle) {
    const MaskCase& c = GetParam();
    const TestImage picture = Picture();
    // The call changes this copy, while picture stays as the reference for the kept pixels.
    const TestImage image(picture);
    tagRECT rect = c.rect;
    EXPECT_EQ(DIMaskImage(image.handle(), &rect, kOpaqueRed), 1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool kept = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            ASSERT_EQ(image.Get32(x, y), kept ? Kept(picture, x, y) : kOpaqueRed) << x << ", " << y;
        }
    }
}

// A right edge one less than the left gives a width of -1, which keeps everything up to the
// image's right edge: {2, 1, 1, 3} keeps columns 2 to 5. Other negative widths, such as 1 - 4 =
// -3, keep nothing. In the last two rows right - left does not fit in an int, yet the result must
// follow the true width.
INSTANTIATE_TEST_SUITE_P(Rectangles, MaskImageTest,
                         testing::Values(MaskCase{"whole_image", {0, 0, 6, 4}, 0, 0, 6, 4},
                                         MaskCase{"inner", {1, 1, 4, 3}, 1, 1, 4, 3},
                                         MaskCase{"empty", {2, 2, 2, 2}, 0, 0, 0, 0},
                                         MaskCase{"right_one_left_of_left", {2, 1, 1, 3}, 2, 1, 6, 3},
                                         MaskCase{"other_inverted", {4, 1, 1, 3}, 0, 0, 0, 0},
                                         MaskCase{"beyond_every_edge", {-5, -5, 50, 50}, 0, 0, 6, 4},
                                         MaskCase{"extreme", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0, 6, 4},
                                         MaskCase{"longer_than_int", {INT_MIN, 1, 3, 3}, 0, 1, 3, 3},
                                         MaskCase{"shorter_than_int", {5, 0, INT_MIN, 4}, 0, 0, 0, 0}));

TEST(MaskImage, TranslucentColourIsMergedOverThePicture) {
    TestImage image(1, 1, 32);
    image.Set32(0, 0, Bgra(0, 0, 0, 255));
    // An empty rectangle, so the only pixel lies outside it and receives the colour.
    tagRECT rect{0, 0, 0, 0};
    EXPECT_EQ(DIMaskImage(image.handle(), &rect, Bgra(255, 255, 255, 128)), 1);
    // kS 128, kD 255: colour (255 * 128) / 255, alpha 255.
    EXPECT_EQ(image.Get32(0, 0), Bgra(128, 128, 128, 255));
}

TEST(MaskImage, NullRectIsRefusedAndOtherImagesAreLeft) {
    TestImage image24(4, 4, 24);
    image24.FillPattern();
    const auto before = image24.Rows();
    tagRECT rect{1, 1, 2, 2};
    // The null rectangle gives 0, whereas the 24-bit image and the null image below give 1 with
    // nothing painted.
    EXPECT_EQ(DIMaskImage(image24.handle(), nullptr, kOpaqueRed), 0);
    EXPECT_EQ(DIMaskImage(image24.handle(), &rect, kOpaqueRed), 1);
    EXPECT_EQ(image24.Rows(), before);
    EXPECT_EQ(DIMaskImage(nullptr, &rect, kOpaqueRed), 1);
}

}  // namespace
