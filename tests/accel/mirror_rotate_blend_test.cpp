/*
 * Runs the operations that return a new image (mirror, alpha blend and rotation) on small images
 * whose pixels can be predicted, and compares the results in stored coordinates. Numbered images
 * show where a pixel came from, while uniform ones suit blending and turns that interpolate. The
 * refusal tests hold a LogCapture to show that a null result comes without a log line. Results are
 * owned by the caller, so each goes straight into an OwnedImage.
 */
#include "accel_fixtures.h"

#include <rastrelle/accel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rastrelle;

TEST(IppMirror, AxesByMode) {
    const int w = 3, h = 2;
    OwnedImage s = MakeNumbered(w, h);
    struct Case {
        int mode;
        bool columns, rows;
    };
    // The last two cases show that 3 and -1 give the same result as MIRROR_TOPBOTTOM: rows
    // reversed, columns kept.
    const Case cases[] = {{MIRROR_LEFTRIGHT, true, false}, {MIRROR_BOTH, true, true}, {MIRROR_TOPBOTTOM, false, true},
                          {3, false, true}, {-1, false, true}};
    for (const Case& c : cases) {
        OwnedImage m(ippMirror(s.get(), c.mode));
        ASSERT_TRUE(m);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(StoredPixel(m.get(), x, y),
                          StoredPixel(s.get(), c.columns ? w - 1 - x : x, c.rows ? h - 1 - y : y))
                    << c.mode;
    }
}

TEST(IppMirror, RefusesSilently) {
    OwnedImage narrow = MakeImage(2, 2, 0, 24), empty = MakeImage(0, 0);
    LogCapture log;
    EXPECT_EQ(ippMirror(nullptr, 0), nullptr);
    EXPECT_EQ(ippMirror(narrow.get(), 0), nullptr);
    EXPECT_EQ(ippMirror(empty.get(), 0), nullptr);  // the mirror refuses an empty region
    EXPECT_TRUE(log.lines.empty());
}

TEST(IppAlphaBlend, ComposesAOverB) {
    OwnedImage opaque = MakeImage(2, 2, 0xFF102030u), clear = MakeImage(2, 2, 0x00102030u);
    OwnedImage back = MakeImage(2, 2, 0xFFC86432u), half = MakeImage(2, 2, 0x80C8C8C8u);
    OwnedImage grey = MakeImage(2, 2, 0xFF646464u);
    struct Case {
        void* a;
        void* b;
        uint32_t expected;
    };
    // The clear image has the opaque one's colour but alpha 0, so nothing of it may show. For the
    // half case, (200 * 128 + 100 * 127) / 255 is 150.2, stored as 0x96.
    const Case cases[] = {
        {opaque.get(), back.get(), 0xFF102030u},
        {clear.get(), back.get(), 0xFFC86432u},
        {half.get(), grey.get(), 0xFF969696u},  // 200 at 128/255 over 100: 150
    };
    for (const Case& c : cases) {
        OwnedImage r(ippAlphaBlend(c.a, c.b));
        ASSERT_TRUE(r);
        EXPECT_EQ(DIGetWidth(r.get()), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) EXPECT_EQ(StoredPixel(r.get(), x, y), c.expected);
    }
}

TEST(IppAlphaBlend, RefusesSilently) {
    OwnedImage a = MakeImage(10, 10), taller = MakeImage(10, 11), wider = MakeImage(11, 10);
    OwnedImage narrow = MakeImage(10, 10, 0, 24);
    LogCapture log;
    // Sizes must match exactly: one extra row in the second image, or one extra column in the
    // first, is enough for a refusal.
    EXPECT_EQ(ippAlphaBlend(a.get(), taller.get()), nullptr);
    EXPECT_EQ(ippAlphaBlend(wider.get(), a.get()), nullptr);
    EXPECT_EQ(ippAlphaBlend(nullptr, a.get()), nullptr);
    EXPECT_EQ(ippAlphaBlend(a.get(), narrow.get()), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST(IppRotate, HoldsTheWholeTurnedPicture) {
    OwnedImage s = MakeNumbered(5, 3);
    OwnedImage same(ippRotate(s.get(), 0.0));
    ASSERT_TRUE(same);
    ASSERT_EQ(DIGetWidth(same.get()), 5);
    ASSERT_EQ(DIGetHeight(same.get()), 3);
    EXPECT_EQ(std::memcmp(DIGetBits(same.get()), DIGetBits(s.get()), DIGetDataSize(s.get())), 0);

    // A quarter turn in storage coordinates: new (X, Y) is source (w - 1 - Y, X).
    OwnedImage quarter(ippRotate(s.get(), 90.0));
    ASSERT_TRUE(quarter);
    ASSERT_EQ(DIGetWidth(quarter.get()), 3);
    ASSERT_EQ(DIGetHeight(quarter.get()), 5);
    // With w = 5, new (0, 0) is source (4, 0) and new (2, 4) is source (0, 2).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(StoredPixel(quarter.get(), x, y), StoredPixel(s.get(), 4 - y, x));
}

TEST(IppRotate, SizeIsTheRoundedBoundAndTheCornersStayClear) {
    const double kPi = 3.14159265358979323846;
    for (double angle : {30.0, -45.0, 200.0}) {
        OwnedImage s = MakeImage(40, 20, 0xFF808080u);
        OwnedImage r(ippRotate(s.get(), angle));
        ASSERT_TRUE(r);
        // Absolute values keep the bound positive for any angle; at 200 degrees both the cosine
        // and the sine are negative.
        const double c = std::fabs(std::cos(angle * kPi / 180)), n = std::fabs(std::sin(angle * kPi / 180));
        // The bound is taken between pixel centres, 39 x 19 for a 40 x 20 image, and the final 1
        // turns that distance back into a pixel count. At 30 degrees the width is 33.77 + 9.5 =
        // 43.27, rounded to 43, plus 1 = 44.
        EXPECT_EQ(DIGetWidth(r.get()), static_cast<int>(39 * c + 19 * n + 0.5) + 1) << angle;
        EXPECT_EQ(DIGetHeight(r.get()), static_cast<int>(39 * n + 19 * c + 0.5) + 1) << angle;
        const int w = DIGetWidth(r.get()), h = DIGetHeight(r.get());
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
            EXPECT_EQ(StoredPixel(r.get(), x, y), 0u) << angle;
        EXPECT_EQ(StoredPixel(r.get(), w / 2, h / 2), 0xFF808080u) << angle;
    }
}

TEST(IppRotate, RefusesSilently) {
    OwnedImage s = MakeImage(4, 4), narrow = MakeImage(4, 4, 0, 24), empty = MakeImage(0, 0);
    LogCapture log;
    EXPECT_EQ(ippRotate(nullptr, 10), nullptr);
    EXPECT_EQ(ippRotate(narrow.get(), 10), nullptr);
    EXPECT_EQ(ippRotate(empty.get(), 10), nullptr);
    // Sine and cosine of NaN or infinity are NaN, so there is no bound to size an image from.
    EXPECT_EQ(ippRotate(s.get(), std::numeric_limits<double>::quiet_NaN()), nullptr);
    EXPECT_EQ(ippRotate(s.get(), std::numeric_limits<double>::infinity()), nullptr);
    EXPECT_TRUE(log.lines.empty());
}
