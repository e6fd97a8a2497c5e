// Images, references and progress recording shared by the blur, shadow and dispatch tests.
#pragma once

#include <rastrelle/pcl_image.h>

#include "pcl/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace filtertest {

using pcltest::Bgra;
using pcltest::MakeImage;
using pcltest::PixelOf;
using pcltest::SetPixel;

// Every pixel random, alpha included, from a fixed seed.
inline std::unique_ptr<FCObjImage> RandomImage(int width, int height, int bitCount, unsigned seed) {
    auto image = MakeImage(width, height, bitCount);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(*image, x, y,
                     Bgra{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())});
    return image;
}

inline std::unique_ptr<FCObjImage> FilledImage(int width, int height, int bitCount, const Bgra& value) {
    auto image = MakeImage(width, height, bitCount);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, value);
    return image;
}

// The picture's pixel at (x, y), or outside beyond its edges.
inline Bgra PixelOr(const DibImage& image, int x, int y, const Bgra& outside) {
    if (x < 0 || y < 0 || x >= rastrelle::ImageWidth(image) || y >= rastrelle::ImageHeight(image)) return outside;
    return PixelOf(image, x, y);
}

// Output (x, y) of a box of side n (n >= 2) over sample, summed pixel by pixel: weights are
// the alpha at 32 bits and 255 at 24; alpha (32 bits) is the weight sum over n * n.
inline Bgra ReferenceBox(const std::function<Bgra(int, int)>& sample, int n, int x, int y, int bitCount) {
    const int h = n / 2;
    int64_t sums[3] = {}, weights = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const Bgra p = sample(x - h + i, y - h + j);
            const int w = bitCount == 32 ? p[3] : 255;
            for (int c = 0; c < 3; ++c) sums[c] += p[c] * w;
            weights += w;
        }
    Bgra out{};
    for (int c = 0; c < 3; ++c) out[c] = weights ? uint8_t(sums[c] / weights) : 0;
    if (bitCount == 32) out[3] = uint8_t(weights / (int64_t{n} * n));
    return out;
}

// Every pixel of image against expected(x, y).
inline void ExpectPixels(const DibImage& image, const std::function<Bgra(int, int)>& expected) {
    for (int y = 0; y < rastrelle::ImageHeight(image); ++y)
        for (int x = 0; x < rastrelle::ImageWidth(image); ++x)
            ASSERT_EQ(PixelOf(image, x, y), expected(x, y)) << "at " << x << "," << y;
}

class ProgressLog : public ImageProgress {
public:
    void Start() override { ++starts; }
    void Reserved() override { ADD_FAILURE() << "the second operation is never called"; }
    void SetProgress(int percent) override { reports.push_back(percent); }

    int starts = 0;
    std::vector<int> reports;
};

}  // namespace filtertest
