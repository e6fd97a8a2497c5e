// Checks that an effect's row form does what its pixel-by-pixel form does: the same bytes, the
// same geometry and the same progress reports, on pictures whose sizes meet the edges of the
// row forms and their vector kernels, at the vector level in force.
#pragma once

#include <rastrelle/pcl_image.h>

#include "core/dib_geometry.h"
#include "pcl/row_path.h"
#include "pcl/test_images.h"
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pcltest {

// A host's subclass that changes nothing: the driver runs it pixel by pixel.
template <class Effect>
class PixelByPixel final : public Effect {
public:
    using Effect::Effect;
};

// Start as -1, then every SetProgress value.
class ProgressLog : public ImageProgress {
public:
    void Start() override { calls.push_back(-1); }
    void Reserved() override {}
    void SetProgress(int percent) override { calls.push_back(percent); }

    std::vector<int> calls;
};

enum class Fill { kRandom, kRamps, kExtremes };

struct PictureCase {
    int width;
    int height;
    int bitCount;
    Fill fill;
};

inline std::string Describe(const PictureCase& c) {
    static const char* const kFills[] = {"random", "ramps", "extremes"};
    return std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.bitCount) + " " +
           kFills[static_cast<int>(c.fill)];
}

// Every byte of the pixel block, padding included: random, ramps across the picture, or the
// extreme bytes 0, 1, 127, 128, 254 and 255 in a pattern that no channel repeats in step.
inline std::unique_ptr<FCObjImage> MakePicture(const PictureCase& c) {
    auto image = MakeImage(c.width, c.height, c.bitCount);
    const int pitch = image->GetPitch();
    uint32_t state = 0x9e3779b9u ^ static_cast<uint32_t>(c.width * 131 + c.height * 7 + c.bitCount);
    static const uint8_t kExtremes[] = {0, 255, 1, 254, 127, 128, 0, 0, 255};
    for (int row = 0; row < c.height; ++row)
        for (int i = 0; i < pitch; ++i) {
            uint8_t& byte = image->m_pBits[static_cast<size_t>(row) * pitch + i];
            state = state * 1664525u + 1013904223u;
            switch (c.fill) {
                case Fill::kRandom: byte = static_cast<uint8_t>(state >> 24); break;
                case Fill::kRamps: byte = static_cast<uint8_t>(i * 5 + row * 3); break;
                case Fill::kExtremes: byte = kExtremes[(i + row * 2) % 9]; break;
            }
        }
    return image;
}

// Sizes from one pixel to more than a few vectors wide with odd tails, at the given depths.
inline std::vector<PictureCase> AwkwardPictures(std::vector<int> bitCounts = {24, 32}) {
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 1}, {1, 3}, {3, 2}, {7, 3}, {8, 2}, {17, 5}, {33, 9}, {64, 4}};
    std::vector<PictureCase> cases;
    for (int bitCount : bitCounts)
        for (auto [width, height] : sizes)
            for (Fill fill : {Fill::kRandom, Fill::kRamps, Fill::kExtremes})
                cases.push_back({width, height, bitCount, fill});
    return cases;
}

// The rectangles a run is tried with: none (the whole image), one inside the picture, and one
// that overhangs it.
inline std::vector<std::optional<tagRECT>> RunRectangles(const DibImage& picture) {
    const int width = rastrelle::ImageWidth(picture);
    const int height = rastrelle::ImageHeight(picture);
    return {std::nullopt, tagRECT{width / 3, height / 3, width - width / 4, height - height / 4},
            tagRECT{-2, height / 2, width + 5, height + 3}};
}

struct RunResult {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::vector<uint8_t> bytes;  // the pixel block, and for indexed images the colour table
    std::vector<int> progress;
};

inline RunResult Outcome(const DibImage& image, std::vector<int> progress) {
    RunResult result{rastrelle::ImageWidth(image), rastrelle::ImageHeight(image), rastrelle::ImageBitCount(image),
                     {}, std::move(progress)};
    if (!image.m_pInfo) return result;
    result.bytes.assign(image.m_pBits, image.m_pBits + image.m_pInfo->biSizeImage);
    if (result.bitCount <= rastrelle::kMaxTableBitCount) {
        const auto* table = reinterpret_cast<const uint8_t*>(image.m_pInfo + 1);
        result.bytes.insert(result.bytes.end(), table, table + 4 * rastrelle::DibTableEntries(result.bitCount));
    }
    return result;
}

inline bool operator==(const RunResult& a, const RunResult& b) {
    return a.width == b.width && a.height == b.height && a.bitCount == b.bitCount && a.bytes == b.bytes &&
           a.progress == b.progress;
}

template <class Processor>
RunResult RunOnCopy(const FCObjImage& picture, const std::optional<tagRECT>& rect, Processor& processor) {
    FCObjImage image(picture);
    if (rect) processor.SetProcessRect(&*rect);
    ProgressLog progress;
    SinglePixelProcessProc(&image, processor, &progress);
    return Outcome(image, progress.calls);
}

// The image after a run without progress, where the row forms may take a whole block at once.
template <class Processor>
std::vector<uint8_t> BytesUnwatched(const FCObjImage& picture, const std::optional<tagRECT>& rect,
                                    Processor& processor) {
    FCObjImage image(picture);
    if (rect) processor.SetProcessRect(&*rect);
    SinglePixelProcessProc(&image, processor, nullptr);
    return Outcome(image, {}).bytes;
}

// The effect built from args, through its row form at the level in force and pixel by pixel in
// plain C++, over every awkward picture of the depths and every run rectangle.
template <class Effect, class... Args>
void ExpectRowFormMatchesPixels(const std::vector<int>& bitCounts, const Args&... args) {
    {
        Effect effect(args...);
        PixelByPixel<Effect> host(args...);
        ASSERT_NE(rastrelle::FindRowPath(effect), nullptr) << "the effect has no row form";
        ASSERT_EQ(rastrelle::FindRowPath(host), nullptr) << "a subclass must run pixel by pixel";
    }
    for (const PictureCase& c : AwkwardPictures(bitCounts)) {
        const auto picture = MakePicture(c);
        for (const auto& rect : RunRectangles(*picture)) {
            PixelByPixel<Effect> host(args...);
            const RunResult expected = test_support::AtScalar([&] { return RunOnCopy(*picture, rect, host); });
            const std::string where = Describe(c) + (rect ? " in a rectangle" : "");
            Effect watched(args...);
            EXPECT_TRUE(RunOnCopy(*picture, rect, watched) == expected) << where;
            Effect unwatched(args...);
            EXPECT_EQ(BytesUnwatched(*picture, rect, unwatched), expected.bytes) << where << ", unwatched";
        }
    }
}

}  // namespace pcltest
