/*
 * Covers the resizing entry points: stretching over a destination, fitting into it with bars,
 * choosing between the two by mode, and scaling into a new image. Sources of one colour make the
 * expected result exact, since interpolating equal samples gives the same sample, and a different
 * colour in the destination shows which pixels were written. The operations differ in how they
 * report: ippResizeEx logs a line on success too, whereas the letterbox and scale functions refuse
 * bad input silently.
 */
#include "accel_fixtures.h"

#include <rastrelle/accel.h>

#include <gtest/gtest.h>

#include <limits>

using namespace rastrelle;

namespace {

// The four bytes differ from one another, in this value and in kBar, so a channel written to the
// wrong place would show.
constexpr uint32_t kColour = 0xC8643214u;
constexpr uint32_t kBar = 0x01020304u;

// Whether every pixel of columns [x0, x1) and stored rows [y0, y1) holds the value.
bool AllEqual(void* image, int x0, int x1, int y0, int y1, uint32_t value) {
    // An empty range holds trivially, which lets the letterbox test check bars that are 0 pixels
    // wide or high without a special case.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (StoredPixel(image, x, y) != value) return false;
    return true;
}

}  // namespace

TEST(IppResizeEx, LogsExactlyOneLineOnEveryCall) {
    OwnedImage s = MakeImage(4, 4, kColour), d = MakeImage(6, 3), narrow = MakeImage(4, 4, 0, 24);
    // The two differ in kind: empty was given a 0 x 0 content and passes the input check, to fail
    // later in the buffer query with -6, while unsized was given no content and is rejected as
    // input.
    OwnedImage empty = MakeImage(0, 0), unsized(DICreate());
    struct Case {
        void* source;
        void* destination;
        int result;
        const wchar_t* line;
    };
    const Case cases[] = {
        {s.get(), d.get(), 1, L"IppStatus:0"},
        {nullptr, d.get(), 0, L"input EINVAL"},
        {s.get(), nullptr, 0, L"input EINVAL"},
        {narrow.get(), d.get(), 0, L"input EINVAL"},
        {s.get(), narrow.get(), 0, L"input EINVAL"},
        {unsized.get(), d.get(), 0, L"input EINVAL"},
        {empty.get(), d.get(), 0, L"ippStsNoErr:-6"},
        {s.get(), empty.get(), 0, L"ippStsNoErr:-6"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the lines of earlier calls out of the comparison.
        LogCapture log;
        EXPECT_EQ(ippResizeEx(c.source, c.destination), c.result) << c.line;
        EXPECT_EQ(log.lines, std::vector<std::wstring>{c.line});
    }
}

TEST(IppResizeEx, StretchesOverTheWholeDestination) {
    OwnedImage s = MakeImage(4, 4, kColour), d = MakeImage(7, 3, kBar);
    ASSERT_EQ(ippResizeEx(s.get(), d.get()), 1);
    EXPECT_TRUE(AllEqual(d.get(), 0, 7, 0, 3, kColour));

    OwnedImage ramp = MakeImage(2, 1);
    SetStoredPixel(ramp.get(), 1, 0, 0x64646464u);
    OwnedImage wide = MakeImage(4, 1);
    ASSERT_EQ(ippResizeEx(ramp.get(), wide.get()), 1);
    // Pixel centres are mapped: column x reads source position (x + 0.5) / 2 - 0.5, that is -0.25,
    // 0.25, 0.75 and 1.25. The outer two are clamped to the edge samples 0 and 100.
    const uint32_t expected[] = {0x00000000u, 0x19191919u, 0x4B4B4B4Bu, 0x64646464u};  // 0 25 75 100
    for (int x = 0; x < 4; ++x) EXPECT_EQ(StoredPixel(wide.get(), x, 0), expected[x]) << x;
}

TEST(IppResizeEx, OntoItselfLeavesThePicture) {
    OwnedImage s = MakeNumbered(9, 5);
    // A second image with the same numbers serves as reference, since the resize writes into its
    // own source.
    OwnedImage copy = MakeNumbered(9, 5);
    ASSERT_EQ(ippResizeEx(s.get(), s.get()), 1);
    EXPECT_EQ(std::memcmp(DIGetBits(s.get()), DIGetBits(copy.get()), DIGetDataSize(s.get())), 0);
}

TEST(ResizeLetterBox, FitsAndCentresKeepingTheBars) {
    struct Case {
        int sw, sh, dw, dh;
        int boxX, boxY, boxW, boxH;
    };
    // The smaller of the two scales decides: 640 x 480 into 1920 x 1080 allows 3 and 2.25, so the
    // box is 1440 x 1080 with (1920 - 1440) / 2 = 240 columns on the left. The 3840 x 2160 case
    // scales by 1/3, which has no exact binary form, yet the box must not lose a row or column.
    const Case cases[] = {
        {100, 50, 300, 200, 0, 25, 300, 150},   // bars of 25 stored rows below and above
        {100, 100, 201, 100, 50, 0, 100, 100},  // 50 columns of bar on the left, 51 on the right
        {100, 100, 100, 103, 0, 1, 100, 100},   // the odd spare row goes to the top bar
        {3840, 2160, 1280, 720, 0, 0, 1280, 720},
        {640, 480, 1920, 1080, 240, 0, 1440, 1080},
    };
    for (const Case& c : cases) {
        OwnedImage s = MakeImage(c.sw, c.sh, kColour), d = MakeImage(c.dw, c.dh, kBar);
        LogCapture log;
        // The destination comes first here, the reverse of ippResizeEx.
        ASSERT_EQ(ResizeLetterBox(d.get(), s.get()), 1);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(DIGetWidth(d.get()), c.dw);
        EXPECT_TRUE(AllEqual(d.get(), c.boxX, c.boxX + c.boxW, c.boxY, c.boxY + c.boxH, kColour)) << c.dw;
        EXPECT_TRUE(AllEqual(d.get(), 0, c.boxX, 0, c.dh, kBar));
        EXPECT_TRUE(AllEqual(d.get(), c.boxX + c.boxW, c.dw, 0, c.dh, kBar));
        EXPECT_TRUE(AllEqual(d.get(), 0, c.dw, 0, c.boxY, kBar));
        EXPECT_TRUE(AllEqual(d.get(), 0, c.dw, c.boxY + c.boxH, c.dh, kBar));
    }
}

TEST(ResizeLetterBox, RefusesSilently) {
    OwnedImage s = MakeImage(4, 4), d = MakeImage(4, 4), narrow = MakeImage(4, 4, 0, 24);
    OwnedImage empty = MakeImage(0, 0), unsized(DICreate());
    LogCapture log;
    EXPECT_EQ(ResizeLetterBox(nullptr, s.get()), 0);
    EXPECT_EQ(ResizeLetterBox(d.get(), nullptr), 0);
    EXPECT_EQ(ResizeLetterBox(d.get(), narrow.get()), 0);
    EXPECT_EQ(ResizeLetterBox(narrow.get(), s.get()), 0);
    EXPECT_EQ(ResizeLetterBox(d.get(), unsized.get()), 0);
    // A 0 x 0 image is refused without a line here, though ippResizeEx logs the buffer query's
    // status for it.
    EXPECT_EQ(ResizeLetterBox(d.get(), empty.get()), 0);
    EXPECT_EQ(ResizeLetterBox(empty.get(), s.get()), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST(ResizeLetterBox, LogsAFailingResampler) {
    // A 1000 x 1 source fitted into 10 x 10 has a box 0 rows high: the buffer query fails.
    OwnedImage s = MakeImage(1000, 1), d = MakeImage(10, 10, kBar);
    LogCapture log;
    EXPECT_EQ(ResizeLetterBox(d.get(), s.get()), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size"});
    EXPECT_TRUE(AllEqual(d.get(), 0, 10, 0, 10, kBar));
}

TEST(IppResize, SelectsByMode) {
    OwnedImage s = MakeImage(2, 1, kColour), d = MakeImage(4, 4, kBar), narrow = MakeImage(2, 2, 0, 24);
    {
        LogCapture log;
        // An unknown mode is turned down before either resize runs, so not even the stretch's
        // usual line appears.
        EXPECT_EQ(ippResize(s.get(), d.get(), 2), 0);
        EXPECT_EQ(ippResize(s.get(), d.get(), -1), 0);
        EXPECT_TRUE(log.lines.empty());
    }
    {
        LogCapture log;
        EXPECT_EQ(ippResize(narrow.get(), d.get(), RESIZE_STRETCH), 0);
        EXPECT_EQ(log.lines, std::vector<std::wstring>{L"input EINVAL"});
    }
    // 2 x 1 into 4 x 4 scales by 2 to a 4 x 2 box, leaving one bar row on each side. This has to
    // precede the stretch, which overwrites the bars.
    ASSERT_EQ(ippResize(s.get(), d.get(), RESIZE_LETTERBOX), 1);
    EXPECT_TRUE(AllEqual(d.get(), 0, 4, 1, 3, kColour));
    EXPECT_TRUE(AllEqual(d.get(), 0, 4, 0, 1, kBar));
    ASSERT_EQ(ippResize(s.get(), d.get(), RESIZE_STRETCH), 1);
    EXPECT_TRUE(AllEqual(d.get(), 0, 4, 0, 4, kColour));
}

TEST(IppResizeScale, NewImageOfTheScaledSize) {
    OwnedImage s = MakeImage(10, 6, kColour);
    struct Case {
        double x, y;
        int w, h;
    };
    // Scaled sizes are cut, not rounded: 10 * 0.25 = 2.5 gives 2 and 6 * 0.25 = 1.5 gives 1.
    const Case cases[] = {{1.0, 1.0, 10, 6}, {0.5, 2.0, 5, 12}, {0.25, 0.25, 2, 1}, {3.0, 0.5, 30, 3}};
    for (const Case& c : cases) {
        LogCapture log;
        OwnedImage r(ippResizeScale(s.get(), c.x, c.y));
        ASSERT_TRUE(r) << c.x << " " << c.y;
        EXPECT_EQ(DIGetWidth(r.get()), c.w);
        EXPECT_EQ(DIGetHeight(r.get()), c.h);
        EXPECT_EQ(DIGetBitCount(r.get()), 32);
        EXPECT_TRUE(AllEqual(r.get(), 0, c.w, 0, c.h, kColour));
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(IppResizeScale, RefusesSilently) {
    OwnedImage s = MakeImage(10, 6), narrow = MakeImage(4, 4, 0, 24), empty = MakeImage(0, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    LogCapture log;
    EXPECT_EQ(ippResizeScale(nullptr, 1, 1), nullptr);
    EXPECT_EQ(ippResizeScale(narrow.get(), 1, 1), nullptr);
    EXPECT_EQ(ippResizeScale(empty.get(), 1, 1), nullptr);
    for (double bad : {0.0, -1.0, nan, inf}) {
        EXPECT_EQ(ippResizeScale(s.get(), bad, 1), nullptr) << bad;
        EXPECT_EQ(ippResizeScale(s.get(), 1, bad), nullptr) << bad;
    }
    EXPECT_EQ(ippResizeScale(s.get(), 0.01, 1), nullptr);   // nothing left of the picture
    EXPECT_EQ(ippResizeScale(s.get(), 1e9, 1e9), nullptr);  // larger than an image can be
    EXPECT_TRUE(log.lines.empty());
}
