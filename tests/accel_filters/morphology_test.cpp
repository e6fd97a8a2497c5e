/*
 * Runs the 3 x 3 morphology calls on small images and compares the stored pixels with values
 * worked out by hand or reached by a second route, such as repeated single erosions. Most
 * destinations are filled beforehand with a known value, so that an untouched pixel can be told
 * from a written one. Two kinds of failure are kept apart: arguments refused silently with 0, and
 * errors that give 0 and a log line, which LogCapture collects. The dilation that enlarges its
 * canvas is also run on an empty handle and on its own source.
 */
#include "filter_images.h"

#include <rastrelle/accel_filters.h>

#include <gtest/gtest.h>

#include <utility>

using namespace rastrelle;

namespace {

// Four different bytes, so a check can tell a kept alpha (0x12) from kept colour bytes (0x345678).
constexpr uint32_t kMarker = 0x12345678u;

// True in the outermost rows and columns, where a 3 x 3 neighbourhood would reach outside the
// image.
bool OnRing(void* image, int x, int y) {
    return x == 0 || y == 0 || x == DIGetWidth(image) - 1 || y == DIGetHeight(image) - 1;
}

}  // namespace

// Widths of whole groups of four pixels, with a few more, and of fewer than four.
TEST(MorphImage, EveryOperationLeavesTheRingAndGradientTakesSourceAlpha) {
    for (auto [w, h] : {std::pair{8, 6}, {7, 5}, {3, 3}, {13, 4}}) {
        OwnedImage s = MakeScrambled(w, h);
        for (int op : {MORPH_OPEN, MORPH_CLOSE, MORPH_GRADIENT, MORPH_DILATE, MORPH_ERODE}) {
            // A fresh destination for each operation, so that the result of the one before cannot
            // pass for this one's.
            OwnedImage d = MakeImage(w, h, kMarker);
            LogCapture log;
            ASSERT_EQ(MorphImage(d.get(), s.get(), op), 1) << op;
            EXPECT_TRUE(log.lines.empty());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint32_t p = StoredPixel(d.get(), x, y);
                    // The gradient takes S's alpha on the ring too, so this check covers the whole
                    // image and the ring check below masks the alpha out for it.
                    if (op == MORPH_GRADIENT) {
                        EXPECT_EQ(p >> 24, StoredPixel(s.get(), x, y) >> 24) << w << "x" << h << " " << x << "," << y;
                    }
                    if (OnRing(d.get(), x, y)) {
                        const uint32_t kept = op == MORPH_GRADIENT ? 0xFFFFFFu : 0xFFFFFFFFu;
                        EXPECT_EQ(p & kept, kMarker & kept) << op << " " << x << "," << y;
                    } else if (op >= MORPH_DILATE) {
                        // The branch relies on the order of the constants: dilation and erosion
                        // must be the ones from MORPH_DILATE up, because opening does write alpha,
                        // as the next test shows.
                        EXPECT_EQ(p >> 24, kMarker >> 24);  // colour bytes only
                    }
                }
        }
    }
}

TEST(MorphImage, DilationAndErosionOfOnePixel) {
    OwnedImage s = MakeImage(5, 5, 0xFF404040u);
    SetStoredPixel(s.get(), 2, 2, 0x10F0F0F0u);
    OwnedImage d = MakeImage(5, 5, 0x7F000000u);
    // All nine inner pixels have (2, 2) in their neighbourhood, so its 0xF0 reaches each of them.
    // The alpha stays D's own 0x7F.
    ASSERT_EQ(MorphImage(d.get(), s.get(), MORPH_DILATE), 1);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x) EXPECT_EQ(StoredPixel(d.get(), x, y), 0x7FF0F0F0u);
    // D is reused without a refill: the colours are overwritten, here by the minimum of one 0xF0
    // and eight 0x40, and the alpha is still 0x7F.
    ASSERT_EQ(MorphImage(d.get(), s.get(), MORPH_ERODE), 1);
    EXPECT_EQ(StoredPixel(d.get(), 2, 2), 0x7F404040u);
    // The lone bright colour opens away; the lone low alpha spreads over the whole inner area and stays.
    ASSERT_EQ(MorphImage(d.get(), s.get(), MORPH_OPEN), 1);
    EXPECT_EQ(StoredPixel(d.get(), 2, 2), 0x10404040u);
    ASSERT_EQ(MorphImage(d.get(), s.get(), MORPH_GRADIENT), 1);
    EXPECT_EQ(StoredPixel(d.get(), 2, 2), 0x10B0B0B0u);  // 0xF0 - 0x40, alpha from S
}

TEST(MorphImage, FailuresAndRefusals) {
    OwnedImage s = MakeScrambled(4, 4), d = MakeImage(4, 4, kMarker), other = MakeImage(5, 4);
    LogCapture log;
    EXPECT_EQ(MorphImage(d.get(), s.get(), 5), 0);
    EXPECT_EQ(MorphImage(d.get(), s.get(), -1), 0);
    // A 2 x 2 image is all ring, so no inner area is left to work on.
    OwnedImage tiny = MakeImage(2, 2), tinyD = MakeImage(2, 2);
    EXPECT_EQ(MorphImage(tinyD.get(), tiny.get(), MORPH_OPEN), 0);
    // The lines come in the order of the calls: two unknown operations, then the size error of the
    // 2 x 2 image.
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsErr: Unknown/unspecified error, -2",
                                                    L"ippStsErr: Unknown/unspecified error, -2",
                                                    L"ippStsSizeErr: Wrong value of data size"}));
    log.lines.clear();
    EXPECT_EQ(MorphImage(other.get(), s.get(), MORPH_OPEN), 0);  // sizes differ
    EXPECT_EQ(MorphImage(d.get(), nullptr, MORPH_OPEN), 0);
    EXPECT_TRUE(log.lines.empty());
    // An inner pixel is read because a successful call would leave the ring alone as well.
    EXPECT_EQ(StoredPixel(d.get(), 1, 1), kMarker);
}

TEST(ErodeDilateOne, InsetRegionsAndRefusals) {
    OwnedImage s = MakeImage(6, 6, 0x80808080u);
    SetStoredPixel(s.get(), 0, 0, 0u);
    OwnedImage d = MakeImage(6, 6, kMarker);
    ASSERT_EQ(ErodeImageOne(d.get(), s.get()), 1);
    // The single erosion works on all four bytes, so the corner's zero alpha arrives along with
    // its colour.
    EXPECT_EQ(StoredPixel(d.get(), 1, 1), 0u);  // the ring's dark corner is a neighbour
    // The neighbourhood of (2, 2) spans 1 to 3 and does not reach the corner.
    EXPECT_EQ(StoredPixel(d.get(), 2, 2), 0x80808080u);
    EXPECT_EQ(StoredPixel(d.get(), 0, 0), kMarker);

    OwnedImage k2 = MakeImage(6, 6, kMarker);
    // The third argument is the inset on each side: 6 - 2 * 2 leaves a 2 x 2 area, columns and
    // rows 2 and 3.
    ASSERT_EQ(DilateImageOne(k2.get(), s.get(), 2), 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x <= 3 && y >= 2 && y <= 3;
            EXPECT_EQ(StoredPixel(k2.get(), x, y), inside ? 0x80808080u : kMarker);
        }

    LogCapture log;
    // An inset below 1 is refused without a log line, whereas 3 passes that check and fails later,
    // as 6 - 2 * 3 = 0 is a size error.
    EXPECT_EQ(DilateImageOne(k2.get(), s.get(), 0), 0);
    EXPECT_EQ(DilateImageOne(k2.get(), s.get(), -3), 0);
    OwnedImage small = MakeImage(5, 6);
    EXPECT_EQ(ErodeImageOne(small.get(), s.get()), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(DilateImageOne(k2.get(), s.get(), 3), 0);  // nothing left inside
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size"}));
}

TEST(ErodeImage, PassCountsAndIndependenceFromTheDestination) {
    OwnedImage s = MakeScrambled(9, 7);
    LogCapture log;
    OwnedImage d0 = MakeImage(9, 7, kMarker);
    // No passes means a plain copy, ring included; a negative count is refused.
    ASSERT_EQ(ErodeImage(d0.get(), s.get(), 0), 1);
    EXPECT_EQ(AllPixels(d0.get()), AllPixels(s.get()));
    EXPECT_EQ(ErodeImage(d0.get(), s.get(), -1), 0);
    EXPECT_TRUE(log.lines.empty());

    for (int n : {2, 3}) {
        // n single erosions, each of the last result with S's ring around it.
        OwnedImage expected = MakeScrambled(9, 7), next = MakeScrambled(9, 7);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(ErodeImageOne(next.get(), expected.get()), 1);
            // Both images began as copies of S and a single erosion leaves the ring alone, so
            // after each swap the new target still has S's ring.
            std::swap(next, expected);
        }
        // Old destination content that leaked into a pass would show with one of the fills: 0
        // would win the minimum, and 0xFF would hide a darker ring.
        for (uint32_t fill : {0u, 0xFFFFFFFFu}) {
            OwnedImage d = MakeImage(9, 7, fill);
            ASSERT_EQ(ErodeImage(d.get(), s.get(), n), 1);
            EXPECT_EQ(AllPixels(d.get()), AllPixels(expected.get())) << n << " " << fill;
        }
    }
}

TEST(DilateImageI, PassesInPlace) {
    OwnedImage image = MakeScrambled(6, 5), before = MakeScrambled(6, 5), once = MakeScrambled(6, 5);
    // Unlike ErodeImage, a negative count here succeeds and does nothing.
    EXPECT_EQ(DilateImageI(image.get(), 0), 1);
    EXPECT_EQ(DilateImageI(image.get(), -3), 1);
    EXPECT_EQ(AllPixels(image.get()), AllPixels(before.get()));
    // The target starts as a copy of the source, so its untouched ring matches the one the
    // in-place call keeps.
    ASSERT_EQ(DilateImageOne(once.get(), before.get(), 1), 1);
    ASSERT_EQ(DilateImageI(image.get(), 1), 1);
    EXPECT_EQ(AllPixels(image.get()), AllPixels(once.get()));

    LogCapture log;
    OwnedImage tiny = MakeImage(2, 2), narrow = MakeImage(4, 4, 0, 24);
    EXPECT_EQ(DilateImageI(tiny.get(), 1), 0);
    EXPECT_EQ(DilateImageI(narrow.get(), 1), 0);
    EXPECT_EQ(DilateImageI(nullptr, 1), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DilateImage, ThreePassesGrowTheCanvas) {
    OwnedImage s = MakeImage(10, 10);
    SetStoredPixel(s.get(), 0, 0, 0xFFFFFFFFu);
    for (uint32_t before : {0u, 0x01010101u}) {
        // The result must be the same for an empty handle, which receives its size from the call,
        // and for a 16 x 16 image whose old pixels have to be cleared.
        OwnedImage d = before ? MakeImage(16, 16, before) : OwnedImage(DICreate());
        // The canvas gains one pixel per pass on each side: 10 + 2 * 3 = 16.
        ASSERT_EQ(DilateImage(d.get(), s.get(), 3), 1);
        ASSERT_EQ(DIGetWidth(d.get()), 16);
        ASSERT_EQ(DIGetHeight(d.get()), 16);
        // S's (0, 0) lands at (3, 3) and grows by one pixel a pass, up to the outer ring.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Three passes from 3 would span 0 to 6, but the outer ring is not written, so the
                // lit square starts at 1.
                const bool lit = x >= 1 && x <= 6 && y >= 1 && y <= 6;
                EXPECT_EQ(StoredPixel(d.get(), x, y), lit ? 0xFFFFFFFFu : 0u) << x << "," << y;
            }
    }
}

TEST(DilateImage, OnePassInPlaceOfTheInset) {
    OwnedImage s = MakeImage(10, 10, 0x80808080u), d(DICreate());
    ASSERT_EQ(DilateImage(d.get(), s.get(), 1), 1);
    ASSERT_EQ(DIGetWidth(d.get()), 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // The written area is 8 x 8 from (1, 1), which is S's 10 less one pixel on each side,
            // so rows and columns 9 to 11 stay 0 like the first.
            const bool written = x >= 1 && x <= 8 && y >= 1 && y <= 8;
            EXPECT_EQ(StoredPixel(d.get(), x, y), written ? 0x80808080u : 0u) << x << "," << y;
        }
    // The size fits here, so the refusal comes from the depth of 24 bits.
    OwnedImage narrow = MakeImage(12, 12, 0, 24);
    EXPECT_EQ(DilateImage(narrow.get(), s.get(), 1), 0);
}

TEST(DilateImage, NoPassesCopy) {
    OwnedImage s = MakeScrambled(4, 3), d(DICreate());
    ASSERT_EQ(DilateImage(d.get(), s.get(), 0), 1);
    EXPECT_EQ(AllPixels(d.get()), AllPixels(s.get()));
    // An existing destination that is too small is refused, not resized as the empty handle was.
    OwnedImage smaller = MakeImage(3, 3, kMarker), narrow = MakeImage(4, 3, 0, 24);
    LogCapture log;
    EXPECT_EQ(DilateImage(smaller.get(), s.get(), 0), 0);
    EXPECT_EQ(DilateImage(narrow.get(), s.get(), 0), 0);
    EXPECT_EQ(DilateImage(d.get(), s.get(), -1), 0);
    EXPECT_EQ(DilateImage(d.get(), nullptr, 2), 0);
    EXPECT_EQ(StoredPixel(smaller.get(), 0, 0), kMarker);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DilateImage, DestinationMayBeTheSource) {
    OwnedImage s = MakeScrambled(5, 4), copy = MakeScrambled(5, 4), d(DICreate());
    ASSERT_EQ(DilateImage(d.get(), copy.get(), 2), 1);
    // The source has to give way to the larger canvas, 5 + 4 by 4 + 4, yet still be read in full.
    // The lists compared below would differ in length if it kept its size.
    ASSERT_EQ(DilateImage(s.get(), s.get(), 2), 1);
    EXPECT_EQ(AllPixels(s.get()), AllPixels(d.get()));
}
