// Effects that give an image new geometry, run on images whose pixels belong to the host and
// which therefore cannot be re-created.
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/dib_geometry.h"
#include "effect_images.h"
#include "effect_makers.h"
#include "pcl/image_view.h"
#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace pcltest;

namespace {

// A GraphImage over host pixels, all bytes 0x5a, with a header of its own.
struct HostImage {
    HostImage(int width, int height, int bitCount)
        : pixels(static_cast<size_t>(rastrelle::DibPitch(bitCount, width)) * height + 4, 0x5a) {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(new unsigned char[rastrelle::DibInfoBlockSize(bitCount)]());
        header->biSize = 40;
        header->biWidth = width;
        header->biHeight = height;
        header->biPlanes = 1;
        header->biBitCount = static_cast<uint16_t>(bitCount);
        header->biSizeImage = static_cast<uint32_t>(pixels.size() - 4);
        image.m_pInfo = header;
        image.m_pBits = pixels.data();
    }

    std::vector<uint8_t> pixels;
    GraphImage image;
};

class Recreating : public ::testing::TestWithParam<Maker> {};

// The turned or mask geometry cannot be had: nothing is written through the old pixels.
TEST_P(Recreating, LeavesAnImageThatCannotTakeTheNewGeometry) {
    HostImage host(3, 2, 32);
    const std::vector<uint8_t> before = host.pixels;
    auto effect = GetParam()();
    SinglePixelProcessProc(&host.image, *effect, nullptr);
    EXPECT_EQ(host.image.m_pInfo->biWidth, 3);
    EXPECT_EQ(host.image.m_pInfo->biBitCount, 32);
    EXPECT_EQ(host.pixels, before);
}

INSTANTIATE_TEST_SUITE_P(Effects, Recreating,
                         ::testing::Values(Make<FCPixelRotate90>(), Make<FCPixelRotate270>(),
                                           Make<FCPixelCreateHalo>(1, 0, 255),
                                           Make<FCPixelCreateEllipse>(tagRECT{0, 0, 5, 5})));

// A square host image keeps its geometry when turned, so it turns in place.
TEST(HostPixels, SquareImageTurnsInPlace) {
    HostImage host(2, 2, 32);
    SetPixel(host.image, 0, 0, {1, 1, 1, 1});
    FCPixelRotate90 turn;
    SinglePixelProcessProc(&host.image, turn, nullptr);
    EXPECT_EQ(PixelOf(host.image, 1, 0), (Bgra{1, 1, 1, 1}));
}

TEST(HostPixels, SplitEndsBeforeAnyPixelWhenAPlaneCannotTakeTheSize) {
    auto image = CodedImage(3, 2, 32);
    FCObjImage red, blue;
    HostImage green(3, 1, 8);
    const std::vector<uint8_t> before = green.pixels;
    FCPixelSpliteChannel_RGB split(&red, rastrelle::AsObjImage(&green.image), &blue);
    SinglePixelProcessProc(image.get(), split, nullptr);
    EXPECT_EQ(green.pixels, before);
}

// Into a 24-bit host image of the planes' size, which stays 24-bit: colour only, no alpha
// byte spilling into the next pixel.
TEST(HostPixels, CombineIntoTwentyFourBitsWritesNoAlpha) {
    auto red = MakeImage(2, 1, 8), green = MakeImage(2, 1, 8), blue = MakeImage(2, 1, 8);
    for (int x = 0; x < 2; ++x) {
        rastrelle::RowFromTop(*red, 0)[x] = uint8_t(10 + x);
        rastrelle::RowFromTop(*green, 0)[x] = uint8_t(20 + x);
        rastrelle::RowFromTop(*blue, 0)[x] = uint8_t(30 + x);
    }
    HostImage host(2, 1, 24);
    FCPixelCombineChannel_RGB combine(red.get(), green.get(), blue.get());
    SinglePixelProcessProc(&host.image, combine, nullptr);
    EXPECT_EQ((std::vector<uint8_t>(host.pixels.begin(), host.pixels.begin() + 8)),
              (std::vector<uint8_t>{30, 20, 10, 31, 21, 11, 0x5a, 0x5a}));
}

}  // namespace
