/*
 * Checks the conversions of 32-bit images to and from grey, YUV 4:2:0, HSV and HLS, first by exact
 * values on tiny pictures, then on random ones against the same work done in separate steps.
 * Stored row 0 is the bottom of the picture, while the YUV planes start at its top, so the
 * expected rows trade places between the two. A result of 0 has two forms: arguments refused
 * without a log line, and a conversion that fails and logs one. Captured lines add up, so the
 * tests require an empty log before they provoke a failure.
 */
#include "accel/accel_fixtures.h"

#include <rastrelle/accel_color.h>
#include <rastrelle/fills_blits.h>

#include <ipp_hsv_hls.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace rastrelle;

namespace {

// Compared with whole captured lines, so a changed prefix or wording fails the tests as well.
const std::wstring kSizeError = L"ippStsSizeErr: Wrong value of data size";

// Planes of a 2 x 2 picture.
struct Planes2x2 {
    // Chroma has half the resolution both ways, so four luma samples share one cb and one cr, and
    // the steps are 2, 1 and 1. The starting value 1 is none of the expected 235, 16 or 128, so a
    // sample that was not written shows.
    unsigned char y[4] = {1, 1, 1, 1}, cb[1] = {1}, cr[1] = {1};
};

}  // namespace

TEST(RGB32ToGrayEx, RawBuffersWithByteZeroAsRed) {
    // One pixel with only byte 0 full, one with only byte 2 full. Red weighs 0.299 and blue 0.114,
    // which gives 255 * 0.299 = 76 and 255 * 0.114 = 29; reading the bytes in the other order
    // would swap the two results.
    const unsigned char rgba[8] = {255, 0, 0, 0, 0, 0, 255, 0};
    unsigned char grey[2] = {};
    LogCapture log;
    ASSERT_EQ(RGB32ToGrayEx(grey, rgba, 2, 1), 1);
    EXPECT_EQ(grey[0], 76);
    EXPECT_EQ(grey[1], 29);
    EXPECT_EQ(RGB32ToGrayEx(nullptr, nullptr, 2, 1), 0);
    EXPECT_EQ(RGB32ToGrayEx(grey, nullptr, 2, 1), 0);
    EXPECT_TRUE(log.lines.empty());
    // A width of 0 is not refused beforehand but fails with a logged line, unlike the null
    // pointers above.
    EXPECT_EQ(RGB32ToGrayEx(grey, rgba, 0, 1), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{kSizeError});
}

TEST(RGBToGray, NewOpaqueGreyImageInTheSameOrientation) {
    // The fill's alpha of 0x10 must not survive: the grey image is expected to be opaque
    // throughout.
    OwnedImage image = MakeImage(2, 2, 0x10FFFFFFu);
    SetStoredPixel(image.get(), 0, 0, 0x000000FFu);  // blue to the library, red to the conversion
    SetStoredPixel(image.get(), 1, 1, 0x00FF0000u);
    OwnedImage grey(RGBToGray(image.get()));
    ASSERT_TRUE(grey);
    EXPECT_EQ(DIGetWidth(grey.get()), 2);
    EXPECT_EQ(DIGetHeight(grey.get()), 2);
    // 0x4C is 76, the weight of red given to byte 0, and 0x1D below is 29, that of blue given to
    // byte 2. The two marked pixels lie on a diagonal, so a vertical flip would put them where
    // white is expected.
    EXPECT_EQ(StoredPixel(grey.get(), 0, 0), 0xFF4C4C4Cu);
    EXPECT_EQ(StoredPixel(grey.get(), 1, 1), 0xFF1D1D1Du);
    EXPECT_EQ(StoredPixel(grey.get(), 1, 0), 0xFFFFFFFFu);
}

TEST(RGBToGray, RefusalsAndFailures) {
    // empty never had content set, while none was given a size of 0 x 0. The first is refused
    // silently, the second gets past the checks and fails with a log line.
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
    // White is 235 and black 16 in video range. The white pixels are in stored row 1 yet come
    // first in the plane.
    EXPECT_EQ(std::vector<unsigned char>(p.y, p.y + 4), (std::vector<unsigned char>{235, 235, 16, 16}));
    // White and black are both colourless, so the chroma is the neutral 128.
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
    // The fill's colour is neither black nor white, so unwritten pixels show, and its alpha of
    // 0x40 tells the two functions apart: YUV420ToARGB keeps it, YUV420ToRGB sets 255.
    OwnedImage keep = MakeImage(2, 2, 0x40123456u), set = MakeImage(2, 2, 0x40123456u);
    ASSERT_EQ(YUV420ToARGB(keep.get(), p.y, 2, p.cb, 1, p.cr, 1), 1);
    ASSERT_EQ(YUV420ToRGB(set.get(), p.y, 2, p.cb, 1, p.cr, 1), 1);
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
    header.biHeight = -2;
    EXPECT_EQ(RGBToYUV420Ex(p.y, 2, p.cb, 1, p.cr, 1, &header, bits), 0);  // no bottom-up rows
    EXPECT_EQ(RGBToYUV420Ex(p.y, 2, p.cb, 1, p.cr, 1, nullptr, bits), 0);
    // Both functions have the same signature and must refuse the same arguments: a negative step,
    // a missing plane, a 24-bit image and no image.
    for (auto op : {YUV420ToARGB, YUV420ToRGB}) {
        EXPECT_EQ(op(image.get(), p.y, 2, p.cb, -1, p.cr, 1), 0);
        EXPECT_EQ(op(image.get(), p.y, 2, p.cb, 1, nullptr, 1), 0);
        EXPECT_EQ(op(narrow.get(), p.y, 2, p.cb, 1, p.cr, 1), 0);
        EXPECT_EQ(op(nullptr, p.y, 2, p.cb, 1, p.cr, 1), 0);
    }
    // Refused calls must leave the destination as it was; this has to be looked at before the
    // successful conversion further down overwrites the image.
    EXPECT_EQ(StoredPixel(image.get(), 1, 1), 0x01020304u);
    EXPECT_TRUE(log.lines.empty());
    // A step of 0 passes the checks; a 1-pixel-high picture is too small for the conversion.
    EXPECT_EQ(YUV420ToRGB(image.get(), p.y, 0, p.cb, 0, p.cr, 0), 1);
    OwnedImage line = MakeImage(2, 1, 0x01020304u);
    EXPECT_EQ(YUV420ToARGB(line.get(), p.y, 2, p.cb, 1, p.cr, 1), 0);
    EXPECT_EQ(StoredPixel(line.get(), 0, 0), 0x01020304u);
    EXPECT_EQ(RGBToYUV420(p.y, 2, p.cb, 1, p.cr, 1, line.get()), 0);
    // Exactly two lines, one for each direction tried with the one-row picture. The successful
    // call with steps of 0 adds none.
    EXPECT_EQ(log.lines, std::vector<std::wstring>(2, kSizeError));
}

TEST(HsvHls, ConvertIntoOpaqueBlackWithRedAndBlueTraded) {
    // Library red (byte 2) is blue to the conversions: hue 170.
    OwnedImage src = MakeImage(1, 1, 0x12FF0000u), dst = MakeImage(2, 2, 0x00777777u);
    ASSERT_EQ(RGBToHSV(dst.get(), src.get()), 1);
    // Blue lies at 240 of 360 degrees, and 240 * 255 / 360 = 170 = 0xAA. Hue is stored in byte 0,
    // saturation in byte 1, value in byte 2.
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFFFFAAu);
    // The source covers one pixel only. The rest of the larger destination becomes opaque black
    // instead of keeping 0x00777777.
    EXPECT_EQ(StoredPixel(dst.get(), 1, 0), 0xFF000000u);
    EXPECT_EQ(StoredPixel(dst.get(), 0, 1), 0xFF000000u);
    OwnedImage back = MakeImage(1, 1);
    ASSERT_EQ(HSVToRGB(back.get(), dst.get()), 0);  // dst is larger than back
    // One image as both: converted from its own colours, alpha 255.
    ASSERT_EQ(HSVToRGB(dst.get(), dst.get()), 1);
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(StoredPixel(dst.get(), 1, 1), 0xFF000000u);
    ASSERT_EQ(RGBToHLS(dst.get(), src.get()), 1);
    // In HLS, byte 1 holds the lightness, 128 = 0x80, and byte 2 the saturation.
    EXPECT_EQ(StoredPixel(dst.get(), 0, 0), 0xFFFF80AAu);
    // Hue 170, lightness 128, saturation 255 back: byte 2 full, the others a trace.
    OwnedImage rgb = MakeImage(2, 2);
    ASSERT_EQ(HLSToRGB(rgb.get(), dst.get()), 1);
    // Lightness 128 is slightly above one half: at full saturation the smallest channel is 2 * 128
    // - 255 = 1 and the largest 255, hence 0xFF0101 and not pure red.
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
    // A source of 0 x 0 passes the checks that refuse the others and fails in the conversion,
    // which is logged.
    EXPECT_EQ(RGBToHSV(good.get(), none.get()), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{kSizeError});
}

namespace {

// A w x h image of random bytes, alpha included.
OwnedImage RandomImage(int w, int h, uint32_t seed) {
    OwnedImage image = MakeImage(w, h);
    // Unsigned arithmetic wraps at 32 bits, so a seed gives the same picture on every run and a
    // failure can be repeated. Each state fills one whole pixel.
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) SetStoredPixel(image.get(), x, y, state = state * 1664525u + 1013904223u);
    return image;
}

// The sizes are compared first because the length for memcmp comes from a alone; with a smaller b
// it would read past b's rows. Whole rows are compared, including any bytes between the last pixel
// and the pitch. Both images are expected to be 32-bit.
bool SamePixels(void* a, void* b) {
    return DIGetWidth(a) == DIGetWidth(b) && DIGetHeight(a) == DIGetHeight(b) &&
           std::memcmp(DIGetBits(a), DIGetBits(b), static_cast<size_t>(DIGetPitch(a)) * DIGetHeight(a)) == 0;
}

OwnedImage Copy(void* image) {
    OwnedImage copy(DICreate());
    DICopyImage(copy.get(), image);
    return copy;
}

}  // namespace

// Each gives what its steps one after the other give: the fill and IPP's AC4 conversion; the grey
// plane spread into a new image; the conversion into a zeroed image whose colour bytes are copied.
TEST(ColourSteps, FusedAsTheStepsOneAfterTheOther) {
    using Ac4 = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);
    // An operation together with the IPP function that does its conversion step, so that one loop
    // can run both on equal input.
    struct Conversion {
        int (*op)(void*, void*);
        Ac4 ipp;
    };
    const Conversion conversions[] = {{RGBToHSV, ippiRGBToHSV_8u_AC4R},
                                      {HSVToRGB, ippiHSVToRGB_8u_AC4R},
                                      {RGBToHLS, ippiRGBToHLS_8u_AC4R},
                                      {HLSToRGB, ippiHLSToRGB_8u_AC4R}};
    // Source size, then destination size, the latter never smaller: equal, larger both ways, only
    // higher and only wider. Each leaves a different area for the fill.
    const IppiSize sizes[][2] = {
        {{1, 1}, {1, 1}}, {{29, 7}, {37, 11}}, {{17, 9}, {17, 12}}, {{8, 3}, {13, 3}}, {{6, 4}, {6, 5}}};
    for (const Conversion& c : conversions) {
        for (const auto& [s, d] : sizes) {
            OwnedImage src = RandomImage(s.width, s.height, 1), dst = RandomImage(d.width, d.height, 2);
            OwnedImage expected = Copy(dst.get());
            // The fill comes first because the AC4 functions leave the destination's alpha alone:
            // the 255 of converted pixels comes from here, as does the black outside the source's
            // area.
            DIFillColor32(expected.get(), 0xFF000000u);
            // IPP errors are negative and warnings positive, so a warning is accepted.
            ASSERT_GE(c.ipp(DIGetBits(src.get()), DIGetPitch(src.get()), DIGetBits(expected.get()),
                            DIGetPitch(expected.get()), s),
                      0);
            ASSERT_EQ(c.op(dst.get(), src.get()), 1);
            EXPECT_TRUE(SamePixels(dst.get(), expected.get())) << s.width << "x" << s.height;
        }
    }

    for (const IppiSize s : {IppiSize{1, 1}, IppiSize{7, 3}, IppiSize{33, 8}}) {
        OwnedImage src = RandomImage(s.width, s.height, 3);
        // The plane is packed without padding between rows, hence the index y * width + x below.
        std::vector<Ipp8u> plane(static_cast<size_t>(s.width) * s.height);
        ASSERT_EQ(RGB32ToGrayEx(plane.data(), DIGetBits(src.get()), s.width, s.height), 1);
        OwnedImage grey(RGBToGray(src.get()));
        ASSERT_TRUE(grey);
        // Multiplying by 0x010101 repeats the grey value in three bytes, for example 0x4C becomes
        // 0x4C4C4C. Even 255 stays within 24 bits and does not touch the alpha.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                ASSERT_EQ(StoredPixel(grey.get(), x, y), 0xFF000000u | 0x010101u * plane[y * s.width + x]);
    }

    // Odd widths and heights are included, where halving for the chroma rounds down.
    for (const IppiSize s : {IppiSize{2, 2}, IppiSize{5, 3}, IppiSize{18, 7}, IppiSize{19, 6}}) {
        // Luma takes the first w * h bytes and the two chroma planes share the other w * h, more
        // than they need. For 5 x 3 that is 30 bytes, with cb starting at 15 and cr at 22.
        std::vector<unsigned char> planes(static_cast<size_t>(s.width) * s.height * 2);
        for (size_t i = 0; i < planes.size(); ++i) planes[i] = static_cast<unsigned char>(i * 37 + 11);
        const unsigned char *y = planes.data(), *cb = y + s.width * s.height, *cr = cb + s.width * s.height / 2;
        OwnedImage image = RandomImage(s.width, s.height, 4), colours = MakeImage(s.width, s.height);
        OwnedImage expected = Copy(image.get());
        ASSERT_EQ(YUV420ToRGB(colours.get(), y, s.width, cb, s.width / 2, cr, s.width / 2), 1);
        // Colour comes from the opaque conversion, whose alpha is masked off, and alpha from the
        // image itself. This must run before YUV420ToARGB writes into that image.
        for (int row = 0; row < s.height; ++row)
            for (int x = 0; x < s.width; ++x)
                SetStoredPixel(expected.get(), x, row,
                               (StoredPixel(colours.get(), x, row) & 0x00FFFFFFu) |
                                   (StoredPixel(image.get(), x, row) & 0xFF000000u));
        ASSERT_EQ(YUV420ToARGB(image.get(), y, s.width, cb, s.width / 2, cr, s.width / 2), 1);
        EXPECT_TRUE(SamePixels(image.get(), expected.get())) << s.width << "x" << s.height;
    }
}
