// The drop shadow, drawn without a whole mask, against the same shadow built step by step from
// the image functions: shadow blur, alpha extraction, grey mask, fill, masked blit and blend.
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>
#include <rastrelle/pcl_shadow.h>

#include "filter_images.h"
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace filtertest;

namespace {

// Picture with its shadow, as the pipeline of image functions makes it.
std::unique_ptr<FCObjImage> StepByStep(const DibImage& picture, const tagSHADOWDATA& s) {
    const int m = std::max(s.nSmooth, 2) / 2;
    FCObjImage shadow(*static_cast<const FCObjImage*>(&picture));
    ShadowImplement3(&shadow, s.nSmooth);
    DibImage mask;
    EXPECT_EQ(GetAlphaChannelImage(&shadow, &mask), 1);
    EXPECT_EQ(ConvertGrayImage(&mask), 1);
    auto out = pcltest::MakeImage(rastrelle::ImageWidth(picture) + std::abs(s.nOffsetX) + m,
                                  rastrelle::ImageHeight(picture) + std::abs(s.nOffsetY) + m, 32);
    DIFillColor32(out.get(), unsigned(s.crShadow.rgbRed) << 16 | unsigned(s.crShadow.rgbGreen) << 8 | s.crShadow.rgbBlue);
    BltMaskEx8(out.get(), &mask, std::max(s.nOffsetX, 0), std::max(s.nOffsetY, 0), -1, -1, 0, 0, s.nAlpha);
    MergeImage(out.get(), &picture, std::max(-s.nOffsetX, 0), std::max(-s.nOffsetY, 0), -1, -1, 0, 0, 100, 100);
    return out;
}

struct Case {
    int width, height, smooth, offsetX, offsetY, alpha;
};

// One pixel, odd sizes, blurs wider than the picture, offsets either way, opacities past 100;
// pictures without columns or rows, whose shadow is one pixel across or two.
const Case kCases[] = {{1, 1, 0, 0, 0, 100},  {1, 1, 9, 3, -2, 60},   {7, 3, 3, -4, 5, 100}, {13, 9, 9, 5, 5, 60},
                       {5, 17, 2, 0, 7, 150}, {31, 6, 33, -9, -1, 40}, {4, 4, 40, 2, 2, 0},  {24, 11, 4, 1, 0, -5},
                       {0, 0, -2, 0, 0, -2},  {0, 5, 3, 2, -1, 60},    {6, 0, 2, -3, 2, 100}, {0, 4, 4, 1, 1, 100}};

TEST(DropShadow, EveryLevelGivesTheShadowOfTheImageFunctions) {
    for (const Case& c : kCases)
        for (bool opaque : {false, true}) {
            auto picture = RandomImage(c.width, c.height, 32, unsigned(c.width * 31 + c.smooth));
            if (opaque)
                for (int y = 0; y < c.height; ++y)
                    for (int x = 0; x < c.width; ++x) rastrelle::Pixel32(*picture, x, y)[3] = 255;
            tagSHADOWDATA data{c.smooth, tagRGBQUAD{20, 140, 250, 9}, c.alpha, c.offsetX, c.offsetY};
            const auto expected = test_support::AtScalar([&] { return StepByStep(*picture, data); });
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " smooth " << c.smooth << " offset " << c.offsetX << "," << c.offsetY
                                            << " alpha " << c.alpha << (opaque ? ", opaque" : ""));
            const auto dst = pcltest::MakeImage(2, 2, 32);
            ImgAddShadow(*dst, *picture, &data, nullptr);
            ASSERT_EQ(rastrelle::ImageWidth(*dst), rastrelle::ImageWidth(*expected));
            ASSERT_EQ(rastrelle::ImageHeight(*dst), rastrelle::ImageHeight(*expected));
            EXPECT_EQ(pcltest::PixelBytes(*dst), pcltest::PixelBytes(*expected));
        }
}

}  // namespace
