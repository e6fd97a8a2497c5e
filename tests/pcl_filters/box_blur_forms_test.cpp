// The box blur's fast paths against what they stand for: frame rows against the frames the
// image functions make, every vector form of the row steps against the scalar one, and the
// blurs at every level against the window summed pixel by pixel over the real frame.
#include <rastrelle/handles.h>
#include <rastrelle/image_filter.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_shadow.h>

#include "filter_images.h"
#include "pcl/box_blur_rows.h"
#include "pcl/box_frame.h"
#include "pcl/white_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace filtertest;
using rastrelle::BoxAlpha;
using rastrelle::BoxFrame;
using rastrelle::BoxRowKernels;

namespace {

// A picture with random pixels, or (structured) runs of opaque, clear and half-clear pixels
// whose colours step, so that weights of 0 and 255 and exact quotients all occur.
std::unique_ptr<FCObjImage> TestPicture(int width, int height, int bits, unsigned seed, bool structured) {
    if (!structured) return RandomImage(width, height, bits, seed);
    auto image = pcltest::MakeImage(width, height, bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int run = (x / 3 + y / 2 + int(seed)) % 4;
            const uint8_t alpha = run == 0 ? 0 : run == 1 ? 255 : run == 2 ? 128 : uint8_t(17 * x + y);
            SetPixel(*image, x, y, Bgra{uint8_t(255 - 5 * x), uint8_t(40 * y), uint8_t(x * y), alpha});
        }
    return image;
}

// Pixel (x, y) of a real frame as a 4-byte frame row holds it: 24-bit pixels weigh 255.
Bgra FramePixel(const DibImage& frame, int x, int y) {
    Bgra p = PixelOf(frame, x, y);
    if (rastrelle::ImageBitCount(frame) == 24) p[3] = 255;
    return p;
}

void ExpectRowsOf(const BoxFrame& frame, const DibImage& real) {
    ASSERT_EQ(frame.Width(), rastrelle::ImageWidth(real));
    ASSERT_EQ(frame.Height(), rastrelle::ImageHeight(real));
    std::vector<uint8_t> row(size_t(frame.Width()) * 4);
    for (int y = 0; y < frame.Height(); ++y) {
        frame.BuildRow(y, frame.Width(), row.data());
        for (int x = 0; x < frame.Width(); ++x) {
            Bgra got;
            std::memcpy(got.data(), &row[size_t(x) * 4], 4);
            ASSERT_EQ(got, FramePixel(real, x, y)) << "at " << x << "," << y;
        }
    }
}

struct FrameCase {
    int width, height, before, after;
};

// One pixel (without margins: too small to stretch), odd widths, and margins wider than the picture.
const FrameCase kFrameCases[] = {{1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 4, 3}, {5, 3, 2, 2}, {7, 1, 1, 1},
                                 {1, 6, 3, 2}, {2, 2, 2, 2}, {9, 4, 16, 16}, {31, 5, 4, 4}};

TEST(BoxFrame, ExpandedRowsAreThoseOfTheExpandedImage) {
    for (int bits : {24, 32})
        for (unsigned copyEdge : {0u, 1u})
            for (const FrameCase& c : kFrameCases) {
                SCOPED_TRACE(testing::Message() << bits << " bits, edge " << copyEdge << ", " << c.width << "x"
                                                << c.height << " by " << c.before << "," << c.after);
                const auto picture = RandomImage(c.width, c.height, bits, unsigned(c.width * 7 + c.before));
                const auto real = pcltest::StretchAndBlitFrame(*picture, copyEdge, c.before, c.before, c.after, c.after);
                BoxFrame frame;
                ASSERT_TRUE(BoxFrame::Expanded(*picture, copyEdge, c.before, c.before, c.after, c.after, frame));
                ExpectRowsOf(frame, *real);
            }
}

TEST(BoxFrame, WhiteRowsAreThoseOfTheWhiteFrameAtEveryDepth) {
    for (int bits : {8, 24, 32})
        for (const FrameCase& c : kFrameCases) {
            SCOPED_TRACE(testing::Message() << bits << " bits, " << c.width << "x" << c.height);
            const auto picture = RandomImage(c.width, c.height, bits, unsigned(c.height * 5 + c.after));
            DibImage real;
            ASSERT_TRUE(rastrelle::FrameInWhite(*picture, c.before, c.after, c.after + 1, c.before, real));
            BoxFrame frame;
            ASSERT_TRUE(BoxFrame::InWhite(*picture, c.before, c.after, c.after + 1, c.before, frame));
            ExpectRowsOf(frame, real);
        }
}

TEST(BoxFrame, RefusesFramesNoImageCanHold) {
    const auto picture = RandomImage(3, 3, 32, 1);
    BoxFrame frame;
    EXPECT_FALSE(BoxFrame::Expanded(*picture, 0, 0x7FFFFFFF, 0, 1, 0, frame));
    EXPECT_FALSE(BoxFrame::Expanded(*picture, 1, 30000, 30000, 30000, 30000, frame));
    EXPECT_FALSE(BoxFrame::Expanded(*picture, 1, 1, -1, 1, 1, frame));
    EXPECT_FALSE(BoxFrame::InWhite(*picture, 0, -1, 0, 0, frame));
    EXPECT_FALSE(BoxFrame::InWhite(*picture, 30000, 30000, 30000, 30000, frame));
    const auto grey = RandomImage(3, 3, 8, 1);
    EXPECT_FALSE(BoxFrame::Expanded(*grey, 0, 1, 1, 1, 1, frame));
}

// Column sums behind their zero column, after n random frame rows entered and some left.
std::vector<int32_t> RandomSums(int columns, int n, std::mt19937& random) {
    std::vector<int32_t> sums(size_t(columns + 1) * 4, 0);
    std::vector<uint8_t> row(size_t(columns) * 4), zero(row.size(), 0);
    for (int r = 0; r < n; ++r) {
        for (auto& b : row) b = uint8_t(random() % 3 == 0 ? (random() % 2) * 255 : random());
        rastrelle::box_rows::kScalar.updateColumns(sums.data() + 4, row.data(), zero.data(), columns);
    }
    return sums;
}

TEST(BoxRowKernels, EveryFormGivesTheScalarFormsSumsAndPixels) {
    std::mt19937 random(2024);
    const BoxRowKernels& form = rastrelle::PickBoxRowKernels();
    for (int n : {2, 3, 4, 9, 33, 181})
        for (int width : {1, 2, 3, 5, 8, 13, 37}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " width " << width);
            const int columns = width + n - 1;
            std::vector<int32_t> sums = RandomSums(columns, n, random), expected = sums;
            std::vector<uint8_t> enter(size_t(columns) * 4), leave(enter.size());
            for (auto& b : enter) b = uint8_t(random());
            for (auto& b : leave) b = uint8_t(random());
            // What leaves must have entered, so that the sums stay those of real windows.
            rastrelle::box_rows::kScalar.updateColumns(expected.data() + 4, leave.data(), enter.data(), columns);
            sums = expected;
            rastrelle::box_rows::kScalar.updateColumns(expected.data() + 4, enter.data(), leave.data(), columns);
            form.updateColumns(sums.data() + 4, enter.data(), leave.data(), columns);
            ASSERT_EQ(sums, expected);
            for (BoxAlpha alpha : {BoxAlpha::kMean, BoxAlpha::kShadowRamp}) {
                std::vector<uint8_t> got(size_t(width) * 4, 1), want(got.size(), 2);
                rastrelle::box_rows::kScalar.writeRow(sums.data() + 4, n, width, alpha, want.data());
                form.writeRow(sums.data() + 4, n, width, alpha, got.data());
                ASSERT_EQ(got, want);
            }
        }
}

// Column sums whose windows of side n are the given ones: column x + n - 1 adds what window x
// gains over window x - 1.
std::vector<int32_t> SumsOfWindows(const std::vector<std::array<int32_t, 4>>& windows, int n) {
    const int width = int(windows.size());
    std::vector<int32_t> sums(size_t(width + n) * 4, 0);
    int32_t* s = sums.data() + 4;
    for (int x = 0; x < width; ++x)
        for (int k = 0; k < 4; ++k) {
            const int32_t before = x == 0 ? 0 : windows[x - 1][k];
            s[(x + n - 1) * 4 + k] = windows[x][k] - before + (x == 0 ? 0 : s[(x - 1) * 4 + k]);
        }
    return sums;
}

// Every form divides the windows it is given: colours by the weight and the weight by n * n,
// truncating, for every numerator of small weights and the numerators at and beside every
// multiple of large ones, up to the widest window of 32-bit sums.
TEST(BoxRowKernels, DivisionTruncatesForEveryNumerator) {
    struct Divisors {
        int n;
        std::vector<int32_t> weights;
        bool everyNumerator;
    };
    std::vector<Divisors> cases;
    {
        Divisors small{16, {}, true};
        for (int32_t w = 0; w <= 300; ++w) small.weights.push_back(w);
        cases.push_back(small);
        Divisors large{181, {}, false};
        const int32_t top = 181 * 181 * 255;
        for (int32_t w = 301; w < top; w = w * 11 / 10 + 1) large.weights.push_back(w);
        for (int32_t w : {(1 << 20) - 1, 1 << 20, (1 << 23) - 65536, top - 1, top}) large.weights.push_back(w);
        cases.push_back(large);
    }
    for (const Divisors& d : cases) {
        std::vector<std::array<int32_t, 4>> windows;
        for (int32_t w : d.weights) {
            std::vector<int32_t> numerators;
            if (d.everyNumerator) {
                for (int32_t v = 0; v <= 255 * w; ++v) numerators.push_back(v);
            } else {
                for (int64_t k = 0; k <= 255; ++k)
                    for (int64_t v : {k * w - 1, k * w, k * w + 1, k * w + w - 1})
                        if (v >= 0 && v <= int64_t{255} * w) numerators.push_back(int32_t(v));
            }
            for (size_t i = 0; i < numerators.size(); i += 3)
                windows.push_back({numerators[i], numerators[std::min(i + 1, numerators.size() - 1)],
                                   numerators[std::min(i + 2, numerators.size() - 1)], w});
        }
        // Weights through the whole range of the alpha byte's own division.
        const int32_t area = d.n * d.n;
        for (int32_t k = 0; k <= 255; ++k)
            for (int32_t w : {k * area - 1, k * area, k * area + 1})
                if (w >= 0 && w <= 255 * area) windows.push_back({0, 0, 0, w});
        const std::vector<int32_t> sums = SumsOfWindows(windows, d.n);
        std::vector<uint8_t> out(windows.size() * 4);
        rastrelle::PickBoxRowKernels().writeRow(sums.data() + 4, d.n, int(windows.size()), BoxAlpha::kMean, out.data());
        for (size_t x = 0; x < windows.size(); ++x) {
            const auto& w = windows[x];
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(out[x * 4 + k], w[3] ? w[k] / w[3] : 0) << w[k] << " / " << w[3];
            ASSERT_EQ(out[x * 4 + 3], w[3] / area) << w[3] << " / " << area;
        }
    }
}

// The weights alone, from random rows and from windows holding every weight up to 255 * n * n
// for small n and the weights at and beside every multiple of n * n for large n.
TEST(BoxWeightKernels, EveryFormGivesTheScalarFormsSumsAndMeans) {
    std::mt19937 random(77);
    const auto& scalar = rastrelle::box_rows::kWeightsScalar;
    const auto& form = rastrelle::PickBoxWeightKernels();
    for (int n : {2, 3, 9, 33, 181})
        for (int width : {1, 3, 4, 7, 21}) {
            SCOPED_TRACE(testing::Message() << "n " << n << " width " << width);
            const int columns = width + n - 1;
            std::vector<int32_t> sums(size_t(columns + 1), 0), expected = sums;
            std::vector<uint8_t> row(size_t(columns) * 4), zero(row.size(), 0);
            for (int r = 0; r < n; ++r) {
                for (auto& b : row) b = uint8_t(random());
                scalar.updateWeights(expected.data() + 1, row.data(), zero.data(), columns);
                form.updateWeights(sums.data() + 1, row.data(), zero.data(), columns);
            }
            ASSERT_EQ(sums, expected);
            std::vector<uint8_t> got(size_t(width), 1), want(got.size(), 2);
            scalar.writeMeans(sums.data() + 1, n, width, want.data());
            form.writeMeans(sums.data() + 1, n, width, got.data());
            ASSERT_EQ(got, want);
        }
    for (int n : {2, 5, 16, 100, 181}) {
        const int32_t area = n * n;
        std::vector<int32_t> windows;
        for (int32_t k = 0; k <= 255; ++k)
            for (int32_t w = std::max(k * area - 1, 0); w <= std::min(k * area + 1, 255 * area); ++w)
                windows.push_back(w);
        if (n <= 16)
            for (int32_t w = 0; w <= 255 * area; ++w) windows.push_back(w);
        // Column x + n - 1 adds what window x gains over window x - 1.
        const int width = int(windows.size());
        std::vector<int32_t> sums(size_t(width + n), 0);
        for (int x = 0; x < width; ++x)
            sums[size_t(x + n)] = windows[x] - (x ? windows[x - 1] : 0) + (x ? sums[size_t(x)] : 0);
        std::vector<uint8_t> out(windows.size());
        form.writeMeans(sums.data() + 1, n, width, out.data());
        for (int x = 0; x < width; ++x) ASSERT_EQ(out[x], windows[x] / area) << windows[x] << " / " << area;
    }
}

struct BlurCase {
    int width, height, size;
};

// One pixel, rows and columns of one, odd widths, windows larger than the picture, and the
// widest windows of 32-bit sums and the first of 64-bit ones.
const BlurCase kBlurCases[] = {{1, 1, 3},  {1, 7, 2},  {7, 1, 4},  {5, 3, 9},   {17, 9, 3},
                               {33, 5, 5}, {6, 6, 40}, {9, 8, 2},  {4, 3, 181}, {3, 4, 182}};

// Output (x, y) summed over the real frame, whose window starts at (x, y).
Bgra FromFrame(const DibImage& frame, int n, int x, int y, int bits) {
    return ReferenceBox([&](int fx, int fy) { return FramePixel(frame, fx + n / 2, fy + n / 2); }, n, x, y, bits);
}

TEST(BoxBlurs, EveryLevelSumsTheRealFrame) {
    for (bool structured : {false, true})
        for (const BlurCase& c : kBlurCases) {
            const int n = std::max(c.size, 2);
            for (int bits : {24, 32})
                for (unsigned copyEdge : {0u, 1u}) {
                    const auto picture = TestPicture(c.width, c.height, bits, unsigned(c.size), structured);
                    const auto frame =
                        pcltest::StretchAndBlitFrame(*picture, copyEdge, n / 2, n / 2, n - 1 - n / 2, n - 1 - n / 2);
                    SCOPED_TRACE(testing::Message() << bits << " bits, edge " << copyEdge << ", " << c.width << "x"
                                                    << c.height << " size " << c.size
                                                    << (structured ? ", structured" : ""));
                    FCObjImage image(*picture);
                    ImgBlur_Box(image, c.size, copyEdge, nullptr);
                    ExpectPixels(image, [&](int x, int y) { return FromFrame(*frame, n, x, y, bits); });
                }
        }
}

TEST(BoxBlurs, EveryLevelOfTheWhiteFramedBlursSumsTheRealFrame) {
    for (const BlurCase& c : kBlurCases) {
        const int n = std::max(c.size, 2);
        const auto picture = TestPicture(c.width, c.height, 32, unsigned(c.width), true);
        DibImage frame;
        ASSERT_TRUE(rastrelle::FrameInWhite(*picture, n / 2, n / 2, n - 1 - n / 2, n - 1 - n / 2, frame));
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
        IMAGE_FILTER_PARAM param{};
        param.nFilterID = 3;
        param.nValue = c.size;
        DibImage dst;
        ASSERT_EQ(ImageFitler(&dst, picture.get(), &param, nullptr), 1);
        ExpectPixels(dst, [&](int x, int y) { return FromFrame(frame, n, x, y, 32); });

        FCObjImage ramped(*picture);
        ShadowImplement2(&ramped, c.size);
        ExpectPixels(ramped, [&](int x, int y) {
            Bgra p = FromFrame(frame, n, x, y, 32);
            p[3] = p[3] < 128 ? 0 : uint8_t(2 * p[3] - 256);
            return p;
        });
    }
}

TEST(BoxBlurs, ProgressIsTheSameAtEveryLevel) {
    ProgressLog progress;
    const auto image = RandomImage(9, 7, 32, 3);
    ImgBlur_Box(*image, 5, 1, &progress);
    EXPECT_EQ(progress.reports, (std::vector<int>{0, 14, 28, 42, 57, 71, 85}));
}

}  // namespace
