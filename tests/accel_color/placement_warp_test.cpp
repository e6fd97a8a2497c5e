/*
 * Exercises the operations that place or warp one image into an existing destination: compositing
 * an overlay, copying with repeated edges, warping onto a quadrangle, and turning, shifting and
 * scaling. Positions are given from the picture's top while pixels are read by stored row, counted
 * from the bottom, so the expected values convert between the two. Destinations start with a
 * filler colour, which shows where nothing was written. Numbered sources show which pixel arrived
 * where. Unusable images are refused silently, and the later failures are checked for the lines
 * they log, or for none.
 */
#include "accel/accel_fixtures.h"

#include <rastrelle/accel_warp.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

const std::wstring kSizeError = L"ippStsSizeErr: Wrong value of data size";

// Every pixel of the image, stored row by stored row.
std::vector<uint32_t> Pixels(void* image) {
    std::vector<uint32_t> v;
    for (int y = 0; y < DIGetHeight(image); ++y)
        for (int x = 0; x < DIGetWidth(image); ++x) v.push_back(StoredPixel(image, x, y));
    return v;
}

}  // namespace

TEST(PlacementAndWarps, RefuseWithoutWritingOrLogging) {
    OwnedImage good = MakeImage(3, 3, 0xFF102030u), narrow = MakeImage(3, 3, 0, 24), empty(DICreate());
    OwnedImage d = MakeImage(3, 3, 0x11111111u);
    // A valid quadrangle covering the whole 3 x 3 image, so that a refusal can only come from the
    // images.
    const double quad[4][2] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    LogCapture log;
    // Each unusable image is tried both as source and as destination. The cast gives the list one
    // element type, which a bare nullptr among void pointers would not.
    for (void* s : {static_cast<void*>(nullptr), narrow.get(), empty.get()}) {
        EXPECT_EQ(ImageAlphaComp(d.get(), s, 0, 0), 0);
        EXPECT_EQ(ImageAlphaComp(s, good.get(), 0, 0), 0);
        EXPECT_EQ(MakeBorder(d.get(), s, -1, -1, 0, 0), 0);
        EXPECT_EQ(MakeBorder(s, good.get(), -1, -1, 0, 0), 0);
        EXPECT_EQ(ImageWarpPerspectQuad(d.get(), s, quad), 0);
        EXPECT_EQ(ImageWarpAffineQuad(s, good.get(), quad), 0);
        EXPECT_EQ(ImageGeometry(d.get(), s, 0, 0, 0, 1, 1), 0);
        EXPECT_EQ(ImageGeometry(s, good.get(), 0, 0, 0, 1, 1), 0);
    }
    EXPECT_EQ(Pixels(d.get()), std::vector<uint32_t>(9, 0x11111111u));
    EXPECT_TRUE(log.lines.empty());
}

TEST(ImageAlphaComp, ClipsTheOverlayAtItsPlaceFromTheTop) {
    // Opaque overlay whose pixels hold their column; at x = -5, y = 0 its right half covers the
    // base's top-left 5 x 10 corner (stored rows 10 to 19).
    OwnedImage base = MakeImage(20, 20, 0xFF000000u), overlay = MakeImage(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) SetStoredPixel(overlay.get(), x, y, 0xFF000000u | x);
    ASSERT_EQ(ImageAlphaComp(base.get(), overlay.get(), -5, 0), 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Base column 0 shows overlay column 5, the first one inside after the shift by -5.
            // Rows 0 to 9 from the top are stored rows 19 down to 10.
            const uint32_t expected = x < 5 && y >= 10 ? 0xFF000000u | (x + 5) : 0xFF000000u;
            ASSERT_EQ(StoredPixel(base.get(), x, y), expected) << x << "," << y;
        }
}

TEST(ImageAlphaComp, OverlayOutsideTheBaseFailsWithIppsSizeError) {
    OwnedImage base = MakeImage(20, 20, 0xFF000000u), overlay = MakeImage(10, 10, 0xFFFFFFFFu);
    LogCapture log;
    EXPECT_EQ(ImageAlphaComp(base.get(), overlay.get(), 25, 0), 0);
    // A very large offset has to end in the same size error as one just past the edge.
    EXPECT_EQ(ImageAlphaComp(base.get(), overlay.get(), 0, 1 << 30), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>(2, kSizeError));
    EXPECT_EQ(Pixels(base.get()), std::vector<uint32_t>(400, 0xFF000000u));
}

TEST(ImageAlphaComp, OneImageAsBaseAndOverlay) {
    // Moved one row down onto itself: each stored row takes the one above it, read before writing.
    OwnedImage image = MakeNumbered(2, 3);
    ASSERT_EQ(ImageAlphaComp(image.get(), image.get(), 0, 1), 1);
    // Row 0 must hold the old row 1. Had row 1 already been replaced by row 2 when it was read,
    // this would be 0xFF000201. The picture's top row, stored last, is not covered by the moved
    // overlay and stays.
    EXPECT_EQ(StoredPixel(image.get(), 1, 0), 0xFF000101u);
    EXPECT_EQ(StoredPixel(image.get(), 1, 1), 0xFF000201u);
    EXPECT_EQ(StoredPixel(image.get(), 1, 2), 0xFF000201u);
}

TEST(MakeBorder, PlacesTheSourceAndRepeatsItsEdges) {
    // A 2 x 2 source at the top-left of a 4 x 4 destination: stored rows 2 and 3.
    OwnedImage s = MakeNumbered(2, 2), d = MakeImage(4, 4, 0x11111111u);
    // For the region's width and height, -1 stands for the whole destination; the last two
    // arguments are the source's column and row from the top.
    ASSERT_EQ(MakeBorder(d.get(), s.get(), -1, -1, 0, 0), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Clamping repeats the nearest edge: (3, 0) takes source (1, 0), and (0, 3) takes
            // source (0, 1).
            const uint32_t expected = StoredPixel(s.get(), std::min(x, 1), std::max(y - 2, 0));
            EXPECT_EQ(StoredPixel(d.get(), x, y), expected) << x << "," << y;
        }
    // A region three columns wide leaves the last column as it was; y counts from the top.
    OwnedImage limited = MakeImage(4, 4, 0x11111111u);
    ASSERT_EQ(MakeBorder(limited.get(), s.get(), 3, -1, 1, 1), 1);
    // One row from the top, the source fills stored rows 1 and 2, since 4 - 1 - 2 = 1. Its stored
    // row 0 therefore lands in row 1.
    EXPECT_EQ(StoredPixel(limited.get(), 1, 1), StoredPixel(s.get(), 0, 0));
    EXPECT_EQ(StoredPixel(limited.get(), 2, 2), StoredPixel(s.get(), 1, 1));
    EXPECT_EQ(StoredPixel(limited.get(), 0, 3), StoredPixel(s.get(), 0, 1));
    EXPECT_EQ(StoredPixel(limited.get(), 3, 0), 0x11111111u);
}

TEST(MakeBorder, AnUnfittingPlaceFailsWithOneLogLine) {
    OwnedImage s = MakeNumbered(2, 2), d = MakeImage(4, 4, 0x11111111u);
    LogCapture log;
    // As a position, -1 is an error, not a default as it is for the size. The next two calls fail
    // because 3 + 2 columns exceed 4, and because a region one column wide cannot hold a source of
    // two.
    EXPECT_EQ(MakeBorder(d.get(), s.get(), -1, -1, 0, -1), 0);
    EXPECT_EQ(MakeBorder(d.get(), s.get(), -1, -1, 3, 0), 0);
    EXPECT_EQ(MakeBorder(d.get(), s.get(), 1, -1, 0, 0), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>(3, kSizeError));
    EXPECT_EQ(Pixels(d.get()), std::vector<uint32_t>(16, 0x11111111u));
}

TEST(QuadWarps, CornerToCornerAndOutside) {
    OwnedImage s = MakeNumbered(4, 3);
    // Corners name the outer edges of the image, 4 and 3, not the last pixel's 3 and 2; given this
    // way, the warp is an exact copy.
    const double corners[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    const double outside[4][2] = {{10, 10}, {14, 10}, {14, 13}, {10, 13}};
    for (auto warp : {ImageWarpPerspectQuad, ImageWarpAffineQuad}) {
        OwnedImage d = MakeImage(4, 3, 0x11111111u);
        ASSERT_EQ(warp(d.get(), s.get(), corners), 1);
        EXPECT_EQ(Pixels(d.get()), Pixels(s.get()));
        OwnedImage untouched = MakeImage(4, 3, 0x11111111u);
        // A quadrangle wholly outside the destination counts as success with nothing written,
        // unlike an overlay outside its base.
        EXPECT_EQ(warp(untouched.get(), s.get(), outside), 1);
        EXPECT_EQ(Pixels(untouched.get()), std::vector<uint32_t>(12, 0x11111111u));
    }
    // The affine map follows the first three corners; a fourth off it still warps.
    const double skewed[4][2] = {{0, 0}, {4, 0}, {4, 3}, {1, 3}};
    OwnedImage d = MakeImage(4, 3, 0x11111111u);
    EXPECT_EQ(ImageWarpAffineQuad(d.get(), s.get(), skewed), 1);
    // Three pairs of points already fix the six affine coefficients, so moving the fourth corner
    // from (0, 3) to (1, 3) changes nothing.
    EXPECT_EQ(Pixels(d.get()), Pixels(s.get()));
}

TEST(QuadWarps, FailuresLoggedByTheAffineWarpOnly) {
    OwnedImage s = MakeNumbered(4, 3), d = MakeImage(4, 3, 0x11111111u);
    // With the two middle corners exchanged, the sides (0, 0)-(4, 3) and (4, 0)-(0, 3) cross, so
    // the outline is no longer convex.
    const double bowTie[4][2] = {{0, 0}, {4, 3}, {4, 0}, {0, 3}};
    LogCapture log;
    EXPECT_EQ(ImageWarpPerspectQuad(d.get(), s.get(), bowTie), 0);
    EXPECT_EQ(ImageWarpPerspectQuad(d.get(), s.get(), nullptr), 0);
    // Silence is asserted between the two pairs of calls, which ties both later lines to the
    // affine warp.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ImageWarpAffineQuad(d.get(), s.get(), bowTie), 0);
    EXPECT_EQ(ImageWarpAffineQuad(d.get(), s.get(), nullptr), 0);
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{
                             L"ippStsQuadErr: The quadrangle is nonconvex or degenerates into triangle, line or point",
                             L"ippStsNullPtrErr: Null pointer error"}));
}

TEST(ImageGeometry, IdentityTurnAndShift) {
    OwnedImage s = MakeNumbered(3, 3);
    OwnedImage same = MakeImage(3, 3, 0x11111111u);
    ASSERT_EQ(ImageGeometry(same.get(), s.get(), 0, 0, 0, 1, 1), 1);
    EXPECT_EQ(Pixels(same.get()), Pixels(s.get()));
    // 90 degrees clockwise as seen: the picture's bottom-left corner goes to its top-left.
    OwnedImage turned = MakeImage(3, 3, 0x11111111u);
    ASSERT_EQ(ImageGeometry(turned.get(), s.get(), 90, 0, 0, 1, 1), 1);
    // The picture's top-left is stored at (0, 2) and takes source (0, 0), its bottom-left.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(StoredPixel(turned.get(), x, y), StoredPixel(s.get(), 2 - y, x));
    // One row down: stored row r takes row r + 1; the picture's top row is left as it was.
    OwnedImage down = MakeImage(3, 3, 0x11111111u);
    ASSERT_EQ(ImageGeometry(down.get(), s.get(), 0, 0, 1, 1, 1), 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(StoredPixel(down.get(), x, 0), StoredPixel(s.get(), x, 1));
        EXPECT_EQ(StoredPixel(down.get(), x, 1), StoredPixel(s.get(), x, 2));
        EXPECT_EQ(StoredPixel(down.get(), x, 2), 0x11111111u);
    }
    // One image as both is turned from a copy.
    OwnedImage inPlace = MakeNumbered(3, 3);
    ASSERT_EQ(ImageGeometry(inPlace.get(), inPlace.get(), 90, 0, 0, 1, 1), 1);
    // The turn into a separate destination is the reference; reading pixels already overwritten
    // would give a different picture.
    EXPECT_EQ(Pixels(inPlace.get()), Pixels(turned.get()));
}

TEST(ImageGeometry, ASingularMatrixIsLogged) {
    OwnedImage s = MakeNumbered(3, 3), d = MakeImage(3, 3, 0x11111111u);
    LogCapture log;
    // A horizontal scale of 0 makes the determinant 0 at any angle, so the matrix cannot be
    // inverted.
    EXPECT_EQ(ImageGeometry(d.get(), s.get(), 30, 0, 0, 0, 1), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{
                             L"ippStsCoeffErr: Unallowable values of the transformation coefficients"});
    EXPECT_EQ(Pixels(d.get()), std::vector<uint32_t>(9, 0x11111111u));
}
