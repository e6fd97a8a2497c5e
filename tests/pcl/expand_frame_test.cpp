/*
 * Checks the framing of a small picture by four margins, which are either zeroed or filled by a
 * nearest stretch of the whole picture. Pixels carry their own coordinates, so the tests can read
 * from a framed image which old pixel landed where. The early tests state expected pixels
 * outright, and the refusal tests compare the bytes before and after. The backup tests compare
 * ExpandFrame and TakeFramedBackup with StretchAndBlitFrame, which builds the same frame as a
 * separate stretch and blit.
 */
#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

#include "pcl/framed_backup.h"
#include "pcl/image_view.h"
#include "test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace pcltest;

namespace {

// A 2 x 2 picture whose pixel (x, y) is {x, y, 7, 200}; a 24-bit image keeps the first three.
std::unique_ptr<FCObjImage> Picture(int bitCount) {
    auto image = MakeImage(2, 2, bitCount);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) SetPixel(*image, x, y, {uint8_t(x), uint8_t(y), 7, 200});
    return image;
}

// Which old column each new column holds, and likewise for rows: -1 where a pixel is zero.
struct Source {
    std::vector<int> columns, rows;
};

// Reads one row and one column through the middle, which cross the picture when the margins are
// equal. With margin 1 the frame is 4 x 4 and the samples lie on row 2 and column 2, both holding
// old index 1. The 7 in the third byte tells old pixel (0, 0) from a zeroed margin, as its first
// two bytes are 0 as well.
Source SourcesOf(const DibImage& image) {
    Source s;
    for (int x = 0; x < rastrelle::ImageWidth(image); ++x) {
        const Bgra p = PixelOf(image, x, rastrelle::ImageHeight(image) / 2);
        s.columns.push_back(p[2] == 7 ? p[0] : -1);
    }
    for (int y = 0; y < rastrelle::ImageHeight(image); ++y) {
        const Bgra p = PixelOf(image, rastrelle::ImageWidth(image) / 2, y);
        s.rows.push_back(p[2] == 7 ? p[1] : -1);
    }
    return s;
}

struct FrameCase {
    const char* name;
    int bitCount;
    unsigned copyEdge;
    int margin;
    std::vector<int> sources;  // from the left, and from the top alike
};

class ExpandFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ExpandFrame, PlacesThePictureAndFillsTheMargins) {
    const auto& c = GetParam();
    auto image = Picture(c.bitCount);
    // With margin 2 the six-wide stretch gives 0, 0, 0, 0, 0, 1. The picture then overwrites
    // columns 2 and 3 with 0, 1, so the expected list is 0, 0, 0, 1, 0, 1 and falls back to 0
    // after the picture.
    image->ExpandFrame(c.copyEdge, c.margin, c.margin, c.margin, c.margin);
    ASSERT_EQ(image->m_pInfo->biWidth, 2 + 2 * c.margin);
    ASSERT_EQ(image->m_pInfo->biHeight, 2 + 2 * c.margin);
    ASSERT_EQ(image->m_pInfo->biBitCount, c.bitCount);
    const Source s = SourcesOf(*image);
    EXPECT_EQ(s.columns, c.sources);
    EXPECT_EQ(s.rows, c.sources);
}

// The stretch of two columns over four samples 0, 0, 0, 1 and over six 0, 0, 0, 0, 0, 1;
// the picture then covers the middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandFrame,
    ::testing::Values(FrameCase{"ZeroMargins32", 32, 0, 1, {-1, 0, 1, -1}},
                      FrameCase{"ZeroMargins24", 24, 0, 1, {-1, 0, 1, -1}},
                      FrameCase{"StretchedMargins32", 32, 1, 1, {0, 0, 1, 1}},
                      FrameCase{"StretchedMargins24", 24, 1, 1, {0, 0, 1, 1}},
                      FrameCase{"WideStretch32", 32, 1, 2, {0, 0, 0, 1, 0, 1}},
                      FrameCase{"WideStretch24", 24, 1, 2, {0, 0, 0, 1, 0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(ExpandFrameMargins, StretchedCornersAndZeroedBytes) {
    auto image = Picture(32);
    image->ExpandFrame(1, 1, 1, 1, 1);
    // (2, 0) holds the stretch's old (0, 0), not the nearest old pixel (1, 0).
    EXPECT_EQ(PixelOf(*image, 2, 0), (Bgra{0, 0, 7, 200}));
    EXPECT_EQ(PixelOf(*image, 3, 3), (Bgra{1, 1, 7, 200}));

    auto plain = Picture(32);
    plain->ExpandFrame(0, 1, 1, 1, 1);
    EXPECT_EQ(PixelOf(*plain, 0, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(PixelOf(*plain, 2, 2), (Bgra{1, 1, 7, 200}));
}

TEST(ExpandFrameMargins, UnevenMarginsPlaceThePictureAtLeftAndTop) {
    auto image = Picture(24);
    // Left 3, top 1, right 0 and bottom 2 make both sides 5, so the size alone would not show
    // exchanged margins. The pixel checks do: old (0, 0) must be at (3, 1), with a zeroed pixel
    // just left of it.
    image->ExpandFrame(0, 3, 1, 0, 2);
    ASSERT_EQ(image->m_pInfo->biWidth, 5);
    ASSERT_EQ(image->m_pInfo->biHeight, 5);
    EXPECT_EQ(PixelOf(*image, 3, 1), (Bgra{0, 0, 7, 0}));
    EXPECT_EQ(PixelOf(*image, 4, 2), (Bgra{1, 1, 7, 0}));
    EXPECT_EQ(PixelOf(*image, 2, 1), (Bgra{0, 0, 0, 0}));
}

TEST(ExpandFrameMargins, OtherDepthsKeepZeroMargins) {
    auto image = MakeImage(2, 2, 8);
    image->GetBits(0)[0] = 5;
    image->GetBits(1)[1] = 6;
    // copyEdge is set, yet the 8-bit margins stay zero: the stretch is for 24 and 32 bits. Equal
    // margins of 1 move the pixel at index 0 of row 0 to index 1 of row 1.
    image->ExpandFrame(1, 1, 1, 1, 1);
    ASSERT_EQ(image->m_pInfo->biWidth, 4);
    EXPECT_EQ(image->GetBits(1)[1], 5);
    EXPECT_EQ(image->GetBits(2)[2], 6);
    EXPECT_EQ(image->GetBits(0)[0], 0);
    EXPECT_EQ(image->GetBits(3)[3], 0);
}

// Geometry the image cannot take leaves it as it was.
struct RefusedCase {
    const char* name;
    int left, top, right, bottom;
};

class ExpandFrameRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ExpandFrameRefused, KeepsThePicture) {
    const auto& c = GetParam();
    auto image = Picture(32);
    const auto before = PixelBytes(*image);
    image->ExpandFrame(1, c.left, c.top, c.right, c.bottom);
    // The checks below read through the header, so a null one has to end the test here.
    ASSERT_NE(image->m_pInfo, nullptr);
    EXPECT_EQ(image->m_pInfo->biWidth, 2);
    EXPECT_EQ(image->m_pInfo->biHeight, 2);
    EXPECT_EQ(PixelBytes(*image), before);
}

// The cases reach different limits: 2 - 2 - 1 gives width -1, 2 + 2 * INT_MAX does not fit an int,
// and sides of 2 + 2^20 fit an int but need over 2^42 bytes at 32 bits.
INSTANTIATE_TEST_SUITE_P(Cases, ExpandFrameRefused,
                         ::testing::Values(RefusedCase{"NegativeWidth", -2, 0, -1, 0},
                                           RefusedCase{"BeyondInt", INT_MAX, 0, INT_MAX, 0},
                                           RefusedCase{"TooLargeABlock", 0, 0, 1 << 20, 1 << 20}),
                         [](const auto& info) { return info.param.name; });

TEST(ExpandFrameRefusedImage, ImageOverHostPixelsIsNotShifted) {
    struct HostImage : FCObjImage {
        int Create(int, int, int) override { return 0; }
    };
    HostImage image;
    // The qualified call bypasses the override that returns 0, so the image gets its pixels here
    // while a later virtual Create is refused.
    image.DibImage::Create(2, 2, 32);
    SetPixel(image, 0, 0, {1, 2, 3, 4});
    const auto before = PixelBytes(image);
    image.ExpandFrame(1, 1, 1, 1, 1);
    EXPECT_EQ(image.m_pInfo->biWidth, 2);
    EXPECT_EQ(PixelBytes(image), before);
}

// A processor that only holds a backup.
struct BackupHolder : FCSinglePixelProcessBase {
    void ProcessPixel(FCObjImage*, int, int, unsigned char*) override {}
};

// The seed changes the first and third bytes, so two images of one size differ: pixel (1, 1) is
// {1, 3, 1, 199} with seed 0 and {41, 3, 41, 199} with seed 40.
std::unique_ptr<FCObjImage> Numbered(int width, int height, int bitCount, int seed) {
    auto image = MakeImage(width, height, bitCount);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(*image, x, y, {uint8_t(x + seed), uint8_t(y * 3), uint8_t(x * y + seed), uint8_t(200 - x)});
    return image;
}

// ExpandFrame and the framed backup, built row by row, are the frame of the stretch and the
// blit (none for a frame one pixel wide, which no stretch reaches), also when a processor's
// earlier backup of that geometry is reused or the margins exceed the picture.
TEST(TakeFramedBackup, IsTheExpandedFrameOfTheImage) {
    struct Case {
        int width, height, left, top, right, bottom;
    };
    for (int bits : {24, 32})
        for (const Case& c : {Case{1, 1, 0, 2, 0, 1}, Case{1, 1, 1, 1, 1, 1}, Case{2, 2, 2, 2, 2, 2}, Case{5, 3, 2, 1, 0, 3},
                              Case{7, 4, 9, 9, 9, 9}, Case{1, 6, 3, 0, 2, 4}}) {
            SCOPED_TRACE(testing::Message() << bits << " bits " << c.width << "x" << c.height);
            // Declared outside the seed loop so that the second pass finds a backup of the same
            // geometry holding the first seed's pixels; any left over would fail the byte
            // comparison.
            BackupHolder holder;
            for (int seed : {0, 40}) {
                const auto image = Numbered(c.width, c.height, bits, seed);
                const auto expected = StretchAndBlitFrame(*image, 1, c.left, c.top, c.right, c.bottom);
                const DibImage* backup = rastrelle::TakeFramedBackup(holder, image.get(), c.left, c.top, c.right, c.bottom);
                ASSERT_NE(backup, nullptr);
                EXPECT_EQ(backup, holder.m_pBackupImage);
                // Expands a copy, leaving the source image unframed.
                FCObjImage expanded(*image);
                expanded.ExpandFrame(1, c.left, c.top, c.right, c.bottom);
                EXPECT_EQ(PixelBytes(expanded), PixelBytes(*expected));
                EXPECT_EQ(rastrelle::ImageWidth(*backup), rastrelle::ImageWidth(*expected));
                EXPECT_EQ(rastrelle::ImageHeight(*backup), rastrelle::ImageHeight(*expected));
                EXPECT_EQ(PixelBytes(*backup), PixelBytes(*expected));
            }
        }
}

TEST(TakeFramedBackup, FramesTheProcessorsOwnBackup) {
    BackupHolder holder;
    const auto image = Numbered(3, 2, 32, 5);
    holder.SetBackupImage(image.get());
    const auto expected = StretchAndBlitFrame(*image, 1, 1, 1, 1, 1);
    // The source is the holder's current backup, which the call also replaces, so the old pixels
    // must be read before they are lost.
    const DibImage* backup = rastrelle::TakeFramedBackup(holder, holder.m_pBackupImage, 1, 1, 1, 1);
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(PixelBytes(*backup), PixelBytes(*expected));
}

}  // namespace
