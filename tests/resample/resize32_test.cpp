// The 32-bit bitmap kernels and their dispatcher.
#include <rastrelle/resample.h>

#include "resample/buffers.h"
#include "resample/reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace resample_test {
namespace {

// Held as int, the values print as plain numbers when an expectation fails.
std::vector<int> Channel(Buffer& b, int y, int channel) {
    std::vector<int> values;
    for (int x = 0; x < b.width; ++x) values.push_back(b.Pixel32(x, y)[channel]);
    return values;
}

// Two pixels of one row, blue 0 and 255, alpha 0 and 255.
Buffer TwoPixelRow() {
    Buffer src = Buffer::Bitmap(2, 1, 32);
    src.Pixel32(1, 0)[0] = 255;
    src.Pixel32(1, 0)[3] = 255;
    return src;
}

TEST(Resize32, BilinearRowOfFiveColumnsAndItsNearestLastRow) {
    Buffer src = TwoPixelRow();
    Buffer dst = Buffer::Bitmap(5, 2, 32);
    IMG_PARAM d = dst.Param();
    ASSERT_EQ(DIB_ResizeBiLiner(src.Param(), d), 1);
    // The step is 4096 / 4 = 1024, so the fractions 1024, 2048 and 3072 of 255 truncate to 63, 127
    // and 191. The last column is copied, hence a full 255.
    EXPECT_EQ(Channel(dst, 0, 0), (std::vector<int>{0, 63, 127, 191, 255}));
    // The last row takes the sample at each index without blending; the first four positions all
    // have index 0.
    EXPECT_EQ(Channel(dst, 1, 0), (std::vector<int>{0, 0, 0, 0, 255}));
    // Alpha is the upper-left sample's, the last column the source's last one.
    EXPECT_EQ(Channel(dst, 0, 3), (std::vector<int>{0, 0, 0, 0, 255}));
}

TEST(Resize32, FourColumnsToTwoTakeTheOuterOnes) {
    Buffer src = Buffer::Bitmap(4, 2, 32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) src.Pixel32(x, y)[1] = static_cast<uint8_t>(10 * x + y);
    // With two columns the step is 3 * 4096, but only column 0 is reached by stepping; column 1 is
    // the source's last sample, 30. All fractions are zero, so both kernels must agree.
    for (auto kernel : {DIB_ResizeNear, DIB_ResizeBiLiner}) {
        Buffer dst = Buffer::Bitmap(2, 2, 32);
        IMG_PARAM d = dst.Param();
        ASSERT_EQ(kernel(src.Param(), d), 1);
        EXPECT_EQ(Channel(dst, 0, 1), (std::vector<int>{0, 30}));
        EXPECT_EQ(Channel(dst, 1, 1), (std::vector<int>{1, 31}));
    }
}

TEST(Resize32, DispatcherRefusesUnknownModes) {
    Buffer src = TwoPixelRow();
    Buffer dst = Buffer::Bitmap(4, 4, 32, 7);
    for (int mode : {4, -1}) {
        IMG_PARAM d = dst.Param();
        EXPECT_EQ(ImageResize(src.Param(), d, static_cast<IMAGE_INTERPOLATION>(mode)), 0);
    }
    // The buffer was filled with 7, so one comparison after both calls shows that neither wrote to
    // it.
    EXPECT_EQ(dst.bytes, std::vector<uint8_t>(dst.bytes.size(), 7));
}

TEST(Resize32, UpscaledAlphaIsNearestUntilTheLastColumn) {
    Buffer src = TwoPixelRow();
    Buffer dst = Buffer::Bitmap(7, 3, 32);
    IMG_PARAM d = dst.Param();
    ASSERT_EQ(DIB_ResizeBiLiner(src.Param(), d), 1);
    // The step is 4096 / 6 = 682, and the sixth column lies at 3410, still below 4096 and so at
    // index 0.
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Channel(dst, y, 3), (std::vector<int>{0, 0, 0, 0, 0, 0, 255}));
}

// Each bottom-up kernel with the descriptors it must refuse; nothing may be written.
TEST(BitmapRefusals, NothingWritten) {
    struct Kernel {
        const char* name;
        int srcBits;
        std::function<int(const IMG_PARAM&, IMG_PARAM&)> run;
    };
    const Kernel kernels[] = {{"near", 32, DIB_ResizeNear},           {"bilinear", 32, DIB_ResizeBiLiner},
                              {"bilinear8", 8, DIB_ResizeBiLiner8},   {"alpha", 32, DIB_AlphaResizeBiLiner},
                              {"mask", 8, StretchMaskResizeBiLiner},  {"mask near", 8, StretchMaskResizeNear}};
    struct Bad {
        const char* name;
        std::function<void(IMG_PARAM& s, IMG_PARAM& d)> spoil;
        bool onlyFor32;  // the bit-count checks of the 32-bit kernels
    };
    // Each entry spoils one field of a pair of regions that fit their images, so a refusal can be
    // put down to that field. In the 32-bit case the region's end, 2147483647 + 2, does not fit an
    // int.
    const Bad bads[] = {
        {"null source", [](IMG_PARAM& s, IMG_PARAM&) { s.pBits = nullptr; }, false},
        {"null destination", [](IMG_PARAM&, IMG_PARAM& d) { d.pBits = nullptr; }, false},
        {"destination 1 wide", [](IMG_PARAM&, IMG_PARAM& d) { d.nRoiWidth = 1; }, false},
        {"destination 1 high", [](IMG_PARAM&, IMG_PARAM& d) { d.nRoiHeight = 1; }, false},
        {"empty source", [](IMG_PARAM& s, IMG_PARAM&) { s.nRoiHeight = 0; }, false},
        {"source left of the image", [](IMG_PARAM& s, IMG_PARAM&) { s.nRoiX = -1; }, false},
        {"source above the image", [](IMG_PARAM& s, IMG_PARAM&) { s.nRoiY = -1; }, false},
        {"destination left of the image", [](IMG_PARAM&, IMG_PARAM& d) { d.nRoiX = -1; }, false},
        {"destination above the image", [](IMG_PARAM&, IMG_PARAM& d) { d.nRoiY = -3; }, false},
        {"region end beyond 32 bits", [](IMG_PARAM& s, IMG_PARAM&) { s.nRoiX = 2147483647; }, false},
        {"destination of 24 bits", [](IMG_PARAM&, IMG_PARAM& d) { d.nBitCount = 24; }, true},
    };
    for (const Kernel& k : kernels) {
        for (const Bad& bad : bads) {
            // Of the kernels with an 8-bit source only "mask" gets the depth case. Wrapping the
            // literal in std::string compares the text and not the pointers.
            if (bad.onlyFor32 && k.srcBits != 32 && k.name != std::string("mask")) continue;
            SCOPED_TRACE(std::string(k.name) + ": " + bad.name);
            Buffer src = Buffer::Bitmap(4, 4, k.srcBits, 200);
            const int dstBits = k.srcBits == 8 && k.name == std::string("bilinear8") ? 8 : 32;
            Buffer dst = Buffer::Bitmap(4, 4, dstBits, 7);
            // Buffers and descriptors are built anew for each case, so one spoiled field cannot
            // carry over into the next.
            IMG_PARAM s = src.Param(1, 1, 2, 2);
            IMG_PARAM d = dst.Param(1, 1, 3, 3);
            bad.spoil(s, d);
            EXPECT_EQ(k.run(s, d), 0);
            EXPECT_EQ(dst.bytes, std::vector<uint8_t>(dst.bytes.size(), 7));
        }
    }
    // Source depths the 32-bit kernels cannot read.
    Buffer src = Buffer::Bitmap(4, 4, 24, 200);
    Buffer dst = Buffer::Bitmap(4, 4, 32, 7);
    IMG_PARAM d = dst.Param();
    EXPECT_EQ(DIB_ResizeNear(src.Param(), d), 0);
    EXPECT_EQ(DIB_ResizeBiLiner(src.Param(), d), 0);
    EXPECT_EQ(DIB_AlphaResizeBiLiner(src.Param(), d), 0);
    // A depth of 24 bits is not tried on the mask kernels here; they are given 4 bits, less than
    // one byte per pixel.
    Buffer fourBit = Buffer::Bitmap(4, 4, 4, 200);
    EXPECT_EQ(StretchMaskResizeBiLiner(fourBit.Param(), d), 0);
    EXPECT_EQ(StretchMaskResizeNear(fourBit.Param(), d), 0);
    EXPECT_EQ(dst.bytes, std::vector<uint8_t>(dst.bytes.size(), 7));
}

// Mode 3 treats 32-bit bitmaps as byte planes counted from the buffer's start.
TEST(Resize32, ConvolveModeOnBitmapsWorksOnBytes) {
    Buffer src = Buffer::Bitmap(6, 5, 32);
    FillPattern(src, 21);
    Buffer dst = Buffer::Bitmap(5, 6, 32, 7);
    Buffer expected = dst;
    IMG_PARAM d = dst.Param(2, 1, 9, 4);
    // The regions count bytes: 15 of them from byte 1, so they begin and end inside pixels.
    ASSERT_EQ(ImageResize(src.Param(1, 1, 15, 3), d, INTERP_CONVOLVE), 1);
    // The copy was taken before the call, so rows 0 and 5 must keep their 7s, while the bytes
    // beside the region in rows 1 to 4 must become 16.
    ref::BilinearY(src.Param(1, 1, 15, 3), expected.Param(2, 1, 9, 4));
    EXPECT_EQ(dst.bytes, expected.bytes);
}

// Positions beyond 2^31: a row of 600,000 samples onto three columns steps 1,228,797,952 and
// reaches 2,457,595,904 at the last column.
TEST(Resize32, PositionsBeyondThirtyTwoBits) {
    constexpr int kWide = 600000;
    Buffer src = Buffer::Plane(kWide, 2);
    // Neighbours differ, and a position wrong by 2^32, which is 2^20 samples, would land on
    // another value, as 251 does not divide a power of two.
    for (int x = 0; x < kWide; ++x) src.Row(0)[x] = src.Row(1)[x] = static_cast<uint8_t>(x % 251);
    Buffer dst = Buffer::Plane(3, 2);
    IMG_PARAM d = dst.Param(0, 0, 3, 2);
    ASSERT_EQ(DIB_ResizeBiLinerY(src.Param(0, 0, kWide, 2), d, 0), 1);
    // Column 1 lies half-way between samples 299,999 and 300,000.
    const int between = (299999 % 251 * 2048 + 300000 % 251 * 2048) / 4096;
    // The two middle samples are 54 and 55, so their half-way value truncates to 54. The last
    // position is exactly sample 599,999, whose value is 109.
    EXPECT_EQ((std::vector<int>{dst.Row(0)[0], dst.Row(0)[1], dst.Row(0)[2]}),
              (std::vector<int>{0, between, 599999 % 251}));
    // The bottom-up 32-bit kernel on the same positions.
    Buffer wide = Buffer::Bitmap(kWide, 1, 32);
    for (int x = 0; x < kWide; ++x) wide.Pixel32(x, 0)[2] = static_cast<uint8_t>(x % 251);
    Buffer out = Buffer::Bitmap(4, 2, 32);
    IMG_PARAM o = out.Param();
    ASSERT_EQ(DIB_ResizeBiLiner(wide.Param(), o), 1);
    // Step 819,198,634: columns at samples 199,999 (+ 2730/4096) and 399,999 (+ 1364/4096).
    const int at1 = (199999 % 251 * (4096 - 2730) + 200000 % 251 * 2730) / 4096;
    const int at2 = (399999 % 251 * (4096 - 1364) + 400000 % 251 * 1364) / 4096;
    // Neighbouring samples differ by one here, so truncation keeps the lower of each pair: 203,
    // then 156. The last column is copied.
    EXPECT_EQ(Channel(out, 0, 2), (std::vector<int>{0, at1, at2, 599999 % 251}));
}

TEST(Resize32, ScaleForRotation) {
    const IMG_PARAM wide{nullptr, 0, 0, 0, 32, 0, 0, 200, 100};
    // Exact comparison works because 0.5 and 1.0 have exact binary forms. The expected factor is
    // the shorter side over the longer, 100 / 200, and the tall image gets the same at 45 degrees.
    EXPECT_EQ(CalcResizeScaleforRotate(wide, 90), 0.5);
    EXPECT_EQ(CalcResizeScaleforRotate(IMG_PARAM{nullptr, 0, 0, 0, 32, 0, 0, 100, 200}, 45), 0.5);
    // Multiples of 180 degrees keep the image's outline, so nothing needs to shrink.
    for (int angle : {0, 180, -180, 360}) EXPECT_EQ(CalcResizeScaleforRotate(wide, angle), 1.0);
    // NaN does not compare equal even to itself, so EXPECT_EQ could not check the empty region.
    EXPECT_TRUE(std::isnan(CalcResizeScaleforRotate(IMG_PARAM{}, 90)));
}

}  // namespace
}  // namespace resample_test
