/*
 * Checks the dispatcher that turns a filter identifier and a parameter block into one image
 * operation. Each route is compared with the same operation called directly: a single-pixel effect
 * run through its driver, a blur or shadow entry point, a resize or a rotation. The zoom blur has
 * its own sample-by-sample reference here. A return of 1 means that the destination was filled,
 * and the refusal tests expect 0 with the destination's size and bytes unchanged.
 */
#include <rastrelle/geometry.h>
#include <rastrelle/image_filter.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_gradient_effects.h>
#include <rastrelle/pcl_neighbourhood_effects.h>
#include <rastrelle/pcl_shadow.h>
#include <rastrelle/resize_wrappers.h>

#include "filter_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace filtertest;

namespace {

using Effect = std::unique_ptr<FCSinglePixelProcessBase>;

// The fields that a test does not set are 0, and some tests rely on that, such as the zoom blur
// that copies when nValue is 0.
IMAGE_FILTER_PARAM Request(int id) {
    IMAGE_FILTER_PARAM param{};
    param.nFilterID = id;
    return param;
}

// The geometry checks are fatal and come first, so bytes are compared only for images of equal
// layout. Being fatal inside a helper, they end this function but not the test that called it.
void ExpectSameImage(const DibImage& actual, const DibImage& expected) {
    ASSERT_EQ(rastrelle::ImageWidth(actual), rastrelle::ImageWidth(expected));
    ASSERT_EQ(rastrelle::ImageHeight(actual), rastrelle::ImageHeight(expected));
    ASSERT_EQ(rastrelle::ImageBitCount(actual), rastrelle::ImageBitCount(expected));
    EXPECT_EQ(pcltest::PixelBytes(actual), pcltest::PixelBytes(expected));
}

TEST(ImageFitler, RefusesNullArgumentsAndUnlistedIdentifiers) {
    const auto src = RandomImage(4, 3, 32, 1);
    const auto dst = RandomImage(2, 2, 32, 2);
    const auto before = pcltest::PixelBytes(*dst);
    // 5, 299 and 502 sit right beside identifiers that are accepted; the two limits of int catch a
    // range check done by subtraction.
    for (int id : {0, -1, 5, 299, 502, INT_MIN, INT_MAX}) {
        IMAGE_FILTER_PARAM param = Request(id);
        EXPECT_EQ(ImageFitler(dst.get(), src.get(), &param, nullptr), 0) << id;
    }
    IMAGE_FILTER_PARAM param = Request(FILTER_INVERT);
    EXPECT_EQ(ImageFitler(nullptr, src.get(), &param, nullptr), 0);
    EXPECT_EQ(ImageFitler(dst.get(), nullptr, &param, nullptr), 0);
    EXPECT_EQ(ImageFitler(dst.get(), src.get(), nullptr, nullptr), 0);
    EXPECT_EQ(pcltest::PixelBytes(*dst), before);
    // The width is checked as well, because pixel bytes alone do not show that the geometry was
    // kept.
    EXPECT_EQ(rastrelle::ImageWidth(*dst), 2);
}

TEST(ImageFitler, EveryListedIdentifierRefusesAShallowOrEmptySource) {
    const auto shallow = RandomImage(4, 4, 16, 3);
    DibImage empty;
    const auto dst = RandomImage(3, 3, 32, 4);
    const auto before = pcltest::PixelBytes(*dst);
    for (int id : {1, 2, 3, 4, 300, 311, 322, 323, 499, 500, 501}) {
        IMAGE_FILTER_PARAM param = Request(id);
        // These values are usable ones, so a refusal comes from the source and not from an
        // argument out of range.
        param.nValue = 2;
        param.nParam1 = param.nParam2 = 4;
        EXPECT_EQ(ImageFitler(dst.get(), shallow.get(), &param, nullptr), 0) << id;
        EXPECT_EQ(ImageFitler(dst.get(), &empty, &param, nullptr), 0) << id;
    }
    EXPECT_EQ(pcltest::PixelBytes(*dst), before);
}

TEST(ImageFitler, IdentifiersWithoutAnEffectCopyTheSource) {
    const auto src = RandomImage(4, 3, 24, 5);
    // These lie inside the accepted range but have no effect of their own. They succeed with a
    // plain copy, unlike the identifiers outside the range, which return 0.
    for (int id : {323, 400, 499}) {
        IMAGE_FILTER_PARAM param = Request(id);
        DibImage dst;
        EXPECT_EQ(ImageFitler(&dst, src.get(), &param, nullptr), 1) << id;
        ExpectSameImage(dst, *src);
    }
}

// One row of the dispatch table under test. An empty fields keeps the defaults of EffectRequest;
// expected receives the source because the radial gradient needs its size.
struct EffectCase {
    int id;
    std::function<void(IMAGE_FILTER_PARAM&)> fields;
    std::function<Effect(const DibImage& src)> expected;  // null: a plain copy
};

// Distinct values in every field, so that a field taken for another shows.
IMAGE_FILTER_PARAM EffectRequest(const EffectCase& c) {
    IMAGE_FILTER_PARAM param = Request(c.id);
    param.nValue = 3;
    param.nAngle = 77;
    param.nInterpolation = 1;
    param.nParam1 = 25;
    param.nParam2 = 60;
    param.nParam3 = 0x41;
    param.nParam4 = 9;
    // The row's own settings come last, so they win over the defaults above.
    if (c.fields) c.fields(param);
    return param;
}

template <class T, class... Args>
std::function<Effect(const DibImage&)> Make(Args... args) {
    // The arguments are captured by value and a new effect is built on each call, so no state
    // carries over from one depth to the next.
    return [=](const DibImage&) -> Effect { return std::make_unique<T>(args...); };
}

std::function<Effect(const DibImage&)> Tone(uint8_t blue, uint8_t green, uint8_t red) {
    return [=](const DibImage&) -> Effect {
        // The members are ordered blue, green, red, while the request passes red in nParam1. Case
        // 318 therefore lists its bytes in the opposite order.
        tagRGBQUAD tone{blue, green, red, 0};
        return std::make_unique<FCPixelColorTone>(tone);
    };
}

// The pairs record how requests are converted. Mosaic raises 0 to 1, and the grid raises (1, 0) to
// (3, 1). Whirl takes degrees and percent: 180 and 50 become pi and 0.5. Brightness and contrast
// add 100, so -30 becomes 70, while INT_MAX stays INT_MAX instead of wrapping. Tone keeps the low
// byte: 0x1FF becomes 0xFF. A gamma of 0 or less has no effect and gives a copy.
const EffectCase kEffects[] = {
    {300, nullptr, Make<FCPixelInvert>()},
    {301, nullptr, Make<FCPixelGrayscale>()},
    {302, [](auto& p) { p.nValue = 100; }, Make<FCPixelThreshold>(100)},
    {303, nullptr, Make<FCPixelFlip>()},
    {304, nullptr, Make<FCPixelFlipHorz>()},
    {305, nullptr, Make<FCPixelEmboss>(3)},
    {306, [](auto& p) { p.nValue = 4; }, Make<FCPixelSplash>(4)},
    {307, [](auto& p) { p.nValue = 2; }, Make<FCPixelMosaic>(2)},
    {307, [](auto& p) { p.nValue = 0; }, Make<FCPixelMosaic>(1)},
    {308, [](auto& p) { p.nValue = 1; }, Make<FCPixelOilPaint>(1)},
    {309, [](auto& p) { p.nParam1 = 4, p.nParam2 = 20; }, Make<FCPixel3DGrid>(4, 20)},
    {309, [](auto& p) { p.nParam1 = 1, p.nParam2 = 0; }, Make<FCPixel3DGrid>(3, 1)},
    {310, [](auto& p) { p.nParam1 = 180, p.nParam2 = 50; }, Make<FCPixelWhirlPinch>(3.141592653589793, 0.5)},
    {310, [](auto& p) { p.nParam1 = -45, p.nParam2 = -30; }, Make<FCPixelWhirlPinch>(-45 * 6.283185307179586 / 360.0, -0.3)},
    {311, nullptr,
     [](const DibImage& src) -> Effect {
         // The gradient covers the whole source, from white to blue, so its rectangle cannot be
         // fixed in the table.
         return std::make_unique<FCPixelGradientRadial>(
             tagRECT{0, 0, rastrelle::ImageWidth(src), rastrelle::ImageHeight(src)}, tagRGBQUAD{255, 255, 255, 0},
             tagRGBQUAD{255, 0, 0, 0}, REPEAT_CLAMP);
     }},
    {312, [](auto& p) { p.nValue = 2; }, Make<FCPixelGamma>(2.0, CHANNEL_RGB)},
    {312, [](auto& p) { p.nValue = 0; }, nullptr},
    {312, [](auto& p) { p.nValue = -7; }, nullptr},
    {313, nullptr, Make<FCPixelRotate90>()},
    {314, nullptr, Make<FCPixelRibbon>(25, 60)},
    {315, nullptr, Make<FCPixelHalftoneM3>()},
    {316, [](auto& p) { p.nParam1 = -30; }, Make<FCPixelBrightness>(70, CHANNEL_RGB)},
    {316, [](auto& p) { p.nParam1 = INT_MAX; }, Make<FCPixelBrightness>(INT_MAX, CHANNEL_RGB)},
    {317, [](auto& p) { p.nParam1 = 40; }, Make<FCPixelContrast>(140, CHANNEL_RGB)},
    {318, [](auto& p) { p.nParam1 = 0x1FF, p.nParam2 = 0x80, p.nParam3 = 0x10; }, Tone(0x10, 0x80, 0xFF)},
    {319, nullptr, Make<FCPixelHueSaturation>(25, 60)},
    {320, [](auto& p) { p.nValue = 4, p.nParam1 = 200, p.nParam2 = 10; }, Make<FCPixelCreateHalo>(4, 200, 10)},
    {321, nullptr, Tone(0, 90, 109)},
    {322, [](auto& p) { p.nParam1 = 2, p.nParam2 = 1; }, Make<FCPixelSolidFrame>(2, 1)},
};

// Each identifier gives what its effect, built with the listed arguments, makes of a copy of
// the source, and reports through the driver. The destination starts empty.
TEST(ImageFitler, EachEffectIdentifierRunsItsEffectWithTheRequestsArguments) {
    for (int bits : {24, 32})
        for (const EffectCase& c : kEffects) {
            const IMAGE_FILTER_PARAM param = EffectRequest(c);
            SCOPED_TRACE(testing::Message() << "id " << c.id << " nValue " << param.nValue << " nParam1 "
                                            << param.nParam1 << ", " << bits << " bits");
            const auto src = RandomImage(7, 5, bits, unsigned(c.id));
            DibImage dst;
            ProgressLog progress;
            // The call takes a pointer to a writable block, so it gets its own copy and param
            // stays const.
            IMAGE_FILTER_PARAM request = param;
            // Effects that draw from std::rand give equal pictures only if both runs start from
            // the same seed, so it is set again right before the reference run.
            std::srand(11);
            ASSERT_EQ(ImageFitler(&dst, src.get(), &request, &progress), 1);

            FCObjImage expected(*src);
            ProgressLog expectedProgress;
            // Without an effect the expected picture stays a copy and the expected log stays
            // empty, so a plain copy must not report progress either.
            if (c.expected) {
                const Effect effect = c.expected(*src);
                std::srand(11);
                SinglePixelProcessProc(&expected, *effect, &expectedProgress);
            }
            ExpectSameImage(dst, expected);
            EXPECT_EQ(progress.starts, expectedProgress.starts);
            EXPECT_EQ(progress.reports, expectedProgress.reports);
        }
}

TEST(ImageFitler, EffectsRunInPlaceWhenGivenOneImage) {
    const auto src = RandomImage(6, 4, 32, 8);
    FCObjImage image(*src);
    IMAGE_FILTER_PARAM param = Request(FILTER_INVERT);
    ASSERT_EQ(ImageFitler(&image, &image, &param, nullptr), 1);
    FCPixelInvert invert;
    // image was copied from src before the call, so src can now be inverted itself to serve as the
    // reference.
    SinglePixelProcessProc(src.get(), invert, nullptr);
    ExpectSameImage(image, *src);
}

TEST(ImageFitler, BlurAndShadowIdentifiersGoToTheirEntryPoints) {
    const auto src = RandomImage(6, 5, 32, 9);
    IMAGE_FILTER_PARAM param = Request(0);
    param.nValue = 3;
    param.nParam1 = 0x00112233;
    param.nParam2 = 4;
    param.nParam3 = 1;
    param.nParam4 = -2;
    using Entry = int (*)(DibImage*, DibImage*, IMAGE_FILTER_PARAM*, ImageProgress*);
    // The entry points share one signature, which allows a table of pointers. Each is called with
    // the same parameter block as the dispatcher, so a wrong route shows as a different picture.
    const std::pair<int, Entry> routes[] = {{2, MotionBlur}, {3, GaussBlur}, {4, AddShadow}};
    for (const auto& [id, entry] : routes) {
        param.nFilterID = id;
        const auto dst = MakeImage(2, 2, 32);
        ASSERT_EQ(ImageFitler(dst.get(), src.get(), &param, nullptr), 1) << id;
        // Starts with the size and depth of dst, so both calls face the same destination.
        const auto expected = MakeImage(2, 2, 32);
        ASSERT_EQ(entry(expected.get(), src.get(), &param, nullptr), 1) << id;
        ExpectSameImage(*dst, *expected);
    }
}

// The zoom blur as written: samples from the stored-row centre outwards, sums of products.
void ReferenceZoom(DibImage& dst, const DibImage& src, int n) {
    const int w = rastrelle::ImageWidth(src), h = rastrelle::ImageHeight(src);
    const int bytes = rastrelle::ImageBitCount(src) / 8, pitch = src.GetPitch();
    // With an even side the centre is the upper of the two middle indices: a width of 4 gives
    // column 2.
    const int cx = w / 2, cy = h / 2;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            int64_t sums[4] = {}, count = 0;
            for (int k = 0; k < n; ++k) {
                // Sample k lies at (50 + k) / 50 times the pixel's distance from the centre: k = 0
                // is the pixel itself, k = 50 twice as far out. The division drops the fraction
                // towards zero, so the two sides of the centre behave alike.
                const int sy = cy + (50 + k) * (r - cy) / 50, sx = cx + (50 + k) * (c - cx) / 50;
                // Samples move only outwards, so once one is outside, the later ones are too and
                // the loop can stop.
                if (sy < 0 || sy >= h || sx < 0 || sx >= w) break;
                const uint8_t* p = src.m_pBits + sy * pitch + sx * bytes;
                // A weight of 1 at 24 bits makes sums[3] equal to count, so the last division
                // gives a plain mean.
                const int a = bytes == 4 ? p[3] : 1;
                for (int ch = 0; ch < 3; ++ch) sums[ch] += p[ch] * a;
                sums[3] += a;
                ++count;
            }
            uint8_t* out = dst.m_pBits + r * pitch + c * bytes;
            // Sample 0 is the pixel itself and lies inside, so count is 0 only when n is below 1.
            // The destination pixel is then left alone.
            if (count == 0) continue;
            if (bytes == 4) {
                out[3] = uint8_t(sums[3] / count);
                // A mean alpha that is cut to 0 leaves the destination's colour in place. This
                // also keeps a sum of 0 from reaching the division below.
                if (out[3] == 0) continue;
            }
            for (int ch = 0; ch < 3; ++ch) out[ch] = uint8_t(sums[ch] / sums[3]);
        }
}

TEST(ZoomBlur, MatchesTheSamplesTakenOutwardsFromTheStoredCentre) {
    for (int bits : {24, 32})
        for (auto [w, h] : {std::pair{4, 4}, std::pair{5, 5}, std::pair{7, 3}, std::pair{1, 6}})
            for (int n : {1, 2, 5, 60, 400, -1}) {
                SCOPED_TRACE(testing::Message() << bits << " bits " << w << "x" << h << " n " << n);
                const auto src = RandomImage(w, h, bits, unsigned(w * 7 + n));
                // Every other row gets a transparent pixel in its last column. With n = 1 such a
                // pixel is its own only sample, so its mean alpha is 0 and the kept colour is
                // tested.
                if (bits == 32)
                    for (int y = 0; y < h; y += 2) rastrelle::Pixel32(*src, w - 1, y)[3] = 0;
                const auto dst = RandomImage(w, h, bits, 99);  // colours kept where the mean alpha is 0
                // Copied before the call, so that both results start from the same old colours.
                FCObjImage expected(*dst);
                IMAGE_FILTER_PARAM param = Request(FILTER_ZOOMBLUR);
                param.nValue = n;
                ASSERT_EQ(ImageFitler(dst.get(), src.get(), &param, nullptr), 1);
                ReferenceZoom(expected, *src, n);
                ExpectSameImage(*dst, expected);
            }
}

TEST(ZoomBlur, CentreIsCountedInStoredRows) {
    // 4 x 4: column 2, stored row 2, which is picture row 1; the centre keeps its pixel.
    const auto src = RandomImage(4, 4, 24, 12);
    DibImage dst;
    IMAGE_FILTER_PARAM param = Request(FILTER_ZOOMBLUR);
    param.nValue = 200;
    ASSERT_EQ(ImageFitler(&dst, src.get(), &param, nullptr), 1);
    // At the centre the distance is 0, so all 200 samples fall on the same pixel and the mean is
    // that pixel.
    EXPECT_EQ(PixelOf(dst, 2, 1), PixelOf(*src, 2, 1));
    // Picture row 2 is stored row 1, one step from the centre. Samples 0 to 49 stay on it and 50
    // to 99 fall on stored row 0, so the pixel becomes a mixture. A centre counted from the top
    // would have kept this one instead.
    EXPECT_NE(PixelOf(dst, 2, 2), PixelOf(*src, 2, 2));
}

TEST(ZoomBlur, OpaqueAndTransparentSamplesHalveAlphaAndKeepTheOpaqueColour) {
    // Pixel 3 of a 5-wide row: samples 0..49 fall on itself, 50..99 on pixel 4.
    auto src = pcltest::RowImage({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {10, 20, 30, 255}, {90, 90, 90, 0}}, 32);
    DibImage dst;
    IMAGE_FILTER_PARAM param = Request(FILTER_ZOOMBLUR);
    param.nValue = 100;
    ASSERT_EQ(ImageFitler(&dst, src.get(), &param, nullptr), 1);
    // Alpha is 50 * 255 / 100 = 127.5, cut to 127. The 90s weigh nothing, so the colour is still
    // that of the opaque pixel.
    EXPECT_EQ(PixelOf(dst, 3, 0), (Bgra{10, 20, 30, 127}));
}

TEST(ZoomBlur, SampleCountsBeyondTheImageGiveTheSameResultAtOnce) {
    const auto src = RandomImage(6, 5, 32, 13);
    DibImage capped, huge;
    IMAGE_FILTER_PARAM param = Request(FILTER_ZOOMBLUR);
    // At 50 samples per step a pixel beside the centre of a 6 x 5 picture has left it well before
    // sample 350. Only the centre goes on, and more samples of one pixel do not change its mean.
    param.nValue = 50 * 7;
    ASSERT_EQ(ImageFitler(&capped, src.get(), &param, nullptr), 1);
    // Taken literally this would mean about two thousand million samples at the centre, and 50 + k
    // would overflow an int near the end, so the count has to be limited first.
    param.nValue = INT_MAX;
    ASSERT_EQ(ImageFitler(&huge, src.get(), &param, nullptr), 1);
    ExpectSameImage(huge, capped);
}

TEST(ZoomBlur, CopiesForNoSamplesReportsEachStoredRowAndWorksInPlace) {
    const auto src = RandomImage(5, 4, 32, 14);
    IMAGE_FILTER_PARAM param = Request(FILTER_ZOOMBLUR);
    DibImage copy;
    ASSERT_EQ(ImageFitler(&copy, src.get(), &param, nullptr), 1);
    ExpectSameImage(copy, *src);

    param.nValue = 30;
    ProgressLog progress;
    DibImage separate;
    ASSERT_EQ(ImageFitler(&separate, src.get(), &param, &progress), 1);
    EXPECT_EQ(progress.reports, (std::vector<int>{0, 25, 50, 75}));
    // The zoom blur reports its rows without calling Start.
    EXPECT_EQ(progress.starts, 0);
    FCObjImage image(*src);
    ASSERT_EQ(ImageFitler(&image, &image, &param, nullptr), 1);
    // Samples are read further out than the pixel being written, so an in-place run matches only
    // if it does not read pixels that it has already changed.
    ExpectSameImage(image, separate);

    param.nValue = -3;
    progress.reports.clear();
    // A negative count writes no pixels, so the destination has to hold the source's picture
    // beforehand for the comparison to succeed. The rows are still walked, which is why four
    // reports arrive.
    FCObjImage untouched(*src);
    ASSERT_EQ(ImageFitler(&untouched, src.get(), &param, &progress), 1);
    ExpectSameImage(untouched, *src);
    EXPECT_EQ(progress.reports.size(), 4u);
}

TEST(StretchFilter, ResizesA32BitSourceIntoTheRequestedSize) {
    const auto src = RandomImage(100, 50, 32, 15);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        IMAGE_FILTER_PARAM param = Request(FILTER_STRETCH);
        param.nInterpolation = mode;
        param.nParam1 = 200;
        param.nParam2 = 100;
        DibImage dst;
        ASSERT_EQ(ImageFitler(&dst, src.get(), &param, nullptr), 1);
        // The direct resize takes its target size from the destination, while the filter takes it
        // from nParam1 and nParam2 and has to shape an empty image itself.
        const auto expected = MakeImage(200, 100, 32);
        ASSERT_EQ(DIImageResize(expected.get(), src.get(), IMAGE_INTERPOLATION(mode)), 1);
        ExpectSameImage(dst, *expected);

        // In place the image changes from 100 x 50 to 200 x 100, so the source pixels must outlive
        // the replacement of the destination.
        FCObjImage same(*src);
        ASSERT_EQ(ImageFitler(&same, &same, &param, nullptr), 1);
        ExpectSameImage(same, *expected);
    }
}

TEST(StretchFilter, RefusesBeforeTouchingTheDestination) {
    struct Case {
        int bits, mode, width, height;
    };
    const auto dst = RandomImage(3, 3, 32, 16);
    const auto before = pcltest::PixelBytes(*dst);
    // In turn: a source that is not 32-bit, modes outside 0 to 2, a side below 2, a negative side,
    // and a size whose 40000 * 40000 * 4 = 6,400,000,000 bytes do not fit 32 bits.
    for (const Case& c : {Case{24, 0, 20, 10}, Case{24, 1, 20, 10}, Case{32, 3, 20, 10}, Case{32, -1, 20, 10},
                          Case{32, 1, 1, 10}, Case{32, 1, 10, 1}, Case{32, 1, -5, 10}, Case{32, 1, 40000, 40000}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits mode " << c.mode << " " << c.width << "x" << c.height);
        const auto src = RandomImage(10, 5, c.bits, 17);
        IMAGE_FILTER_PARAM param = Request(FILTER_STRETCH);
        param.nInterpolation = c.mode;
        param.nParam1 = c.width;
        param.nParam2 = c.height;
        EXPECT_EQ(ImageFitler(dst.get(), src.get(), &param, nullptr), 0);
        // Fatal, because comparing bytes makes no sense once the destination has been resized.
        ASSERT_EQ(rastrelle::ImageWidth(*dst), 3);
        EXPECT_EQ(pcltest::PixelBytes(*dst), before);
    }
}

TEST(RotateFilter, ChoosesNearestOrSmoothRotationAndRefusesOtherDepths) {
    const auto src = RandomImage(9, 6, 32, 18);
    // Only 0 selects the nearest pixel; 1 and the unlisted 5 must both give the smooth rotation.
    for (int interpolation : {0, 1, 5}) {
        IMAGE_FILTER_PARAM param = Request(FILTER_ROTATE);
        param.nAngle = 30;
        param.nInterpolation = interpolation;
        DibImage dst, expected;
        ASSERT_EQ(ImageFitler(&dst, src.get(), &param, nullptr), 1);
        ASSERT_EQ(interpolation == 0 ? Rotate(expected, *src, 30) : RotateSmooth(expected, *src, 30), 1);
        ExpectSameImage(dst, expected);
    }
    const auto colour = RandomImage(9, 6, 24, 18);
    IMAGE_FILTER_PARAM param = Request(FILTER_ROTATE);
    DibImage dst;
    EXPECT_EQ(ImageFitler(&dst, colour.get(), &param, nullptr), 0);
    // The refusal comes before the destination gets any storage, so the empty image stays empty.
    EXPECT_EQ(dst.m_pInfo, nullptr);
}

TEST(ImageFitler, EveryIdentifierAcceptsANullProgress) {
    for (int id : {1, 2, 3, 4, 300, 306, 311, 313, 320, 400, 500, 501}) {
        const auto src = RandomImage(6, 4, 32, unsigned(id));
        IMAGE_FILTER_PARAM param = Request(id);
        param.nValue = 3;
        // 8 x 8 also serves as a valid target size for the resize, which refuses sides below 2.
        param.nParam1 = 8;
        param.nParam2 = 8;
        param.nAngle = 10;
        const auto dst = MakeImage(2, 2, 32);  // the shadow needs a 32-bit destination
        EXPECT_EQ(ImageFitler(dst.get(), src.get(), &param, nullptr), 1) << id;
    }
}

}  // namespace
