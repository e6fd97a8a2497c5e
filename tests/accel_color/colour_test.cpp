/*
 * Checks the colour conversions: grey from raw buffers and from images, 4:2:0 planes in both
 * directions, and HSV and HLS in both directions. Two conventions run through the expected values:
 * stored row 0 is the bottom of the picture while planes begin at its top, and the grey, HSV and
 * HLS conversions take byte 0 of a pixel as red although the image library keeps blue there.
 * Arguments that fail the checks are refused silently, whereas a conversion that fails after them
 * logs its status.
 */
#include "accel/accel_fixtures.h"

#include <rastrelle/accel_color.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

const std::wstring kSizeError = L"ippStsSizeErr: Wrong value of data size";

// Planes of a 2 x 2 picture.
struct Planes2x2 {
    // At 4:2:0 one chroma sample serves 2 x 2 pixels, so each chroma plane is a single byte here.
    unsigned char y[4] = {1, 1, 1, 1}, cb[1] = {1}, cr[1] = {1};
};

}  // namespace

TEST(RGB32ToGrayEx, RawBuffersWithByteZeroAsRed) {
    const unsigned char rgba[8] = {255, 0, 0, 0, 0, 0, 255, 0};
    unsigned char grey[2] = {};
    LogCapture log;
    ASSERT_EQ(RGB32ToGrayEx(grey, rgba, 2, 1), 1);
    // Red weighs 0.299 and blue 0.114: 255 * 0.299 = 76.2 gives 76, and 255 * 0.114 = 29.1 gives
    // 29.
    EXPECT_EQ(grey[0], 76);
    EXPECT_EQ(grey[1], 29);
    EXPECT_EQ(RGB32ToGrayEx(nullptr, nullptr, 2, 1), 0);
    EXPECT_EQ(RGB32ToGrayEx(grey, nullptr, 2, 1), 0);
    // Silence is checked before the zero width is tried, because that call passes the pointer
    // checks and then logs.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(RGB32ToGrayEx(grey, rgba, 0, 1), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{kSizeError});
}

TEST(RGBToGray, NewOpaqueGreyImageInTheSameOrientation) {
    OwnedImage image = MakeImage(2, 2, 0x10FFFFFFu);
    SetStoredPixel(image.get(), 0, 0, 0x000000FFu);  // blue to the library, red to the conversion
    SetStoredPixel(image.get(), 1, 1, 0x00FF0000u);
    OwnedImage grey(RGBToGray(image.get()));
    ASSERT_TRUE(grey);
    EXPECT_EQ(DIGetWidth(grey.get()), 2);
    EXPECT_EQ(DIGetHeight(grey.get()), 2);
    // 0x4C is 76, the weight of red, and 0x1D below is 29, that of blue. The source alphas 0x10
    // and 0 are replaced by 255.
    EXPECT_EQ(StoredPixel(grey.get(), 0, 0), 0xFF4C4C4Cu);
    EXPECT_EQ(StoredPixel(grey.get(), 1, 1), 0xFF1D1D1Du);
    EXPECT_EQ(StoredPixel(grey.get(), 1, 0), 0xFFFFFFFFu);
}

TEST(RGBToGray, RefusalsAndFailures) {
    // Here empty has no content at all and is refused by the checks, while none has a 0 x 0
    // content, gets past them and fails with a logged status.
    OwnedImage narrow = MakeImage(2, 2, 0, 24), empty(DICreate()), none = MakeImage(0, 0);
    LogCapture log;
    EXPECT_FALSE(RGBToGray(nullptr));
    EXPECT_FALSE(RGBToGray(narrow.get()));
    EXPECT_FALSE(RGBToGray(empty.get()));
    EXPECT_TRUE(log.lines.empty());
    // No plane for a picture without pixels.
    EXPECT_FALSE(RGBToGray(none.get()));
    EXPECT_EQ(log.lines, std::vector<std::wstring>{L"ippStsErr: Unknown/unspecified error, -2"});
}

TEST(RGBToYUV420, PlanesRunFromThePicturesTop) {
    OwnedImage image = MakeImage(2, 2, 0xFF000000u);
    SetStoredPixel(image.get(), 0, 1, 0xFFFFFFFFu);  // the picture's top-left pixel
    SetStoredPixel(image.get(), 1, 1, 0xFFFFFFFFu);
    Planes2x2 p;
    ASSERT_EQ(RGBToYUV420(p.y, 2, p.cb, 1, p.cr, 1, image.get()), 1);
    // Luma uses the video range, where white is 235 and black 16. The white row is stored last but
    // comes first in the plane. Greys have no colour, so both chroma samples are the neutral 128.
    EXPECT_EQ(std::vector<unsigned char>(p.y, p.y + 4), (std::vector<unsigned char>{235, 235, 16, 16}));
    EXPECT_EQ(p.cb[0], 128);
    EXPECT_EQ(p.cr[0], 128);

    // The same from a raw bitmap: only the header's size and bit count are read.
    BITMAPINFOHEADER header{};
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 32;
    Planes2x2 raw;
    ASSERT_EQ(RGBToYUV420Ex(raw.y, 2, raw.cb, 1, raw.cr, 1, &header, DIGetBits(image.get())), 1);
    EXPECT_EQ(std::vector<unsigned char>(raw.y, raw.y + 4), std::vector<unsigned char>(p.y, p.y + 4));
}

TEST(YUV420ToImage, RowsFromTheTopAndAlphaKeptOrSet) {
    Planes2x2 p;
    p.y[0] = p.y[1] = 235;  // white top row, black bottom row
    p.y[2] = p.y[3] = 16;
    p.cb[0] = p.cr[0] = 128;
    OwnedImage keep = MakeImage(2, 2, 0x40123456u), set = MakeImage(2, 2, 0x40123456u);
    ASSERT_EQ(YUV420ToARGB(keep.get(), p.y, 2, p.cb, 1, p.cr, 1), 1);
    ASSERT_EQ(YUV420ToRGB(set.get(), p.y, 2, p.cb, 1, p.cr, 1), 1);
    // Stored row 1 is the picture's top row, hence white. YUV420ToARGB keeps the alpha 0x40 it
    // finds, and YUV420ToRGB sets 255.
    EXPECT_EQ(StoredPixel(keep.get(), 0, 1), 0x40FFFFFFu);
    EXPECT_EQ(StoredPixel(keep.get(), 1, 0), 0x40000000u);
    EXPECT_EQ(StoredPixel(set.get(), 0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(StoredPixel(set.get(), 1, 0), 0xFF000000u);
}

TEST(YUV420, RefusalsWithoutLogAndFailuresLogged) {
    OwnedImage image = MakeImage(2, 2, 0x01020304u), narrow = MakeImage(2, 2, 0, 24), empty(DICreate());
    Planes2x2 p;
    BITMAPINFOHEADER header{};
    header.biWidth = 2;
    header.biHeight = 2;
    header.biBitCount = 24;
    const unsigned char bits[16] = {};
    LogCapture log;
    EXPECT_EQ(RGBToYUV420(p.y, -1, p.cb, 1, p.cr, 1, image.get()), 0);
    EXPECT_EQ(RGBToYUV420(p.y, 2, nullptr, 1, p.cr, 1, image.get()), 0);
    EXPECT_EQ(RGBToYUV420(p.y, 2, p.cb, 1, p.cr, 1, narrow.get()), 0);
    EXPECT_EQ(RGBToYUV420(p.y, 2, p.cb, 1, p.cr, 1, empty.get()), 0);
    EXPECT_EQ(RGBToYUV420Ex(p.y, 2, p.cb, 1, p.cr, 1, &header, bits), 0);  // not 32 bits
    header.biBitCount = 32;
    // A negative height marks a top-down bitmap. The bit count is valid by now, so only the height
    // can cause the refusal.
    header.biHeight = -2;
    EXPECT_EQ(RGBToYUV420Ex(p.y, 2, p.cb, 1, p.cr, 1, &header, bits), 0);  // no bottom-up rows
    EXPECT_EQ(RGBToYUV420Ex(p.y, 2, p.cb, 1, p.cr, 1, nullptr, bits), 0);
    for (auto op : {YUV420ToARGB, YUV420ToRGB}) {
        EXPECT_EQ(op(image.get(), p.y, 2, p.cb, -1, p.cr, 1), 0);
        EXPECT_EQ(op(image.get(), p.y, 2, p.cb, 1, nullptr, 1), 0);
        EXPECT_EQ(op(narrow.get(), p.y, 2, p.cb, 1, p.cr, 1), 0);
        EXPECT_EQ(op(nullptr, p.y, 2, p.cb, 1, p.cr, 1), 0);
    }
    EXPECT_EQ(StoredPixel(image.get(), 1, 1), 0x01020304u);
    EXPECT_TRUE(log.lines.empty());
    // A step of 0 passes the checks; a 1-pixel-high picture is too small for the conversion.
    EXPECT_EQ(YUV420ToRGB(image.get(), p.y, 0, p.cb, 0, p.cr, 0), 1);
    OwnedImage line = MakeImage(2, 1, 0x01020304u);
    EXPECT_EQ(YUV420ToARGB(line.get(), p.y, 2, p.cb, 1, p.cr, 1), 0);
    EXPECT_EQ(StoredPixel(line.get(), 0, 0), 0x01020304u);
    EXPECT_EQ(RGBToYUV420(p.y, 2, p.cb, 1, p.cr, 1, line.get()), 0);
    // One line for each of the two conversions of the 1-pixel-high image; the successful call with
    // steps of 0 adds none.
    EXPECT_EQ(log.lines, std::vector<std::wstring>(2, kSizeError));
}

TEST(HsvHls, ConvertIntoOpaqueBlackWithRedAndBlueTraded) {
    // Library red (byte 2) is blue to the conversions: hue 170.
    OwnedImage src = MakeImage(1, 1, 0x12FF0000u), dst = MakeImage(2, 2, 0x00777777u);
    ASSERT_EQ(RGBToHSV(dst.get(), src.get()), 1);
    // Blue lies at 240 of 360 degrees, and 240 / 360 * 255 = 170 = 0xAA. Hue is in byte 0,
    // saturation in byte 1 and value in byte 2. The pixels beyond the 1 x 1 source turn opaque
    // black instead of keeping 0x777777.
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFFFFAAu);
    EXPECT_EQ(StoredPixel(dst.get(), 1, 0), 0xFF000000u);
    EXPECT_EQ(StoredPixel(dst.get(), 0, 1), 0xFF000000u);
    OwnedImage back = MakeImage(1, 1);
    ASSERT_EQ(HSVToRGB(back.get(), dst.get()), 0);  // dst is larger than back
    // One image as both: converted from its own colours, alpha 255.
    ASSERT_EQ(HSVToRGB(dst.get(), dst.get()), 1);
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(StoredPixel(dst.get(), 1, 1), 0xFF000000u);
    ASSERT_EQ(RGBToHLS(dst.get(), src.get()), 1);
    // In HLS the middle byte is lightness, half of 255 rounded up to 128, and byte 2 is
    // saturation.
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFF80AAu);
    // Hue 170, lightness 128, saturation 255 back: byte 2 full, the others a trace.
    OwnedImage rgb = MakeImage(2, 2);
    ASSERT_EQ(HLSToRGB(rgb.get(), dst.get()), 1);
    // The trace comes from that rounding: at full saturation the smallest channel is 2 * 128 - 255
    // = 1.
    EXPECT_EQ(StoredPixel(rgb.get(), 0, 0), 0xFFFF0101u);
}

TEST(HsvHls, RefusalsWithoutLogAndFailuresLogged) {
    OwnedImage good = MakeImage(2, 2, 0x11111111u), narrow = MakeImage(2, 2, 0, 24), none = MakeImage(0, 0);
    LogCapture log;
    for (auto op : {HSVToRGB, RGBToHSV, HLSToRGB, RGBToHLS}) {
        EXPECT_EQ(op(nullptr, good.get()), 0);
        EXPECT_EQ(op(good.get(), narrow.get()), 0);
        EXPECT_EQ(op(narrow.get(), good.get()), 0);
    }
    EXPECT_EQ(StoredPixel(good.get(), 1, 1), 0x11111111u);
    EXPECT_TRUE(log.lines.empty());
    // A 0 x 0 source passes the image checks, so this failure is logged, unlike those above.
    EXPECT_EQ(RGBToHSV(good.get(), none.get()), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{kSizeError});
}
