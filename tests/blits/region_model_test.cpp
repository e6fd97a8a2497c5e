// The region operations against a direct model: destination pixel (x + i, y + j) takes
// source pixel (srcX + i, srcY + j) for every i, j inside the requested size where both
// pixels lie inside their images, and nothing else changes.
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>

#include "test_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using blits_test::TestImage;

using RegionOp = std::function<int(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY)>;

// What a pixel pair becomes under the operation.
using PixelModel = std::function<uint32_t(uint32_t d, uint32_t s)>;

// Pairs a library call with the per-pixel rule it must follow, so that one test body serves all
// the operations.
struct Operation {
    const char* name;
    RegionOp run;
    PixelModel model;
    // When false, a negative srcX or srcY must make the call return 0; when true, the region is
    // cut at the source's left and top edges instead.
    bool negativeSourceAllowed;
};

// The entries run at full strength, where the blend reduces to a copy and the models need no
// rounding. DIAlphaBlend at 100 still keeps the destination's alpha, so its model takes only the
// colour bytes from the source. The merge equals a plain copy only because the test fills its
// source with opaque pixels.
const Operation kOperations[] = {
    {"BltImage", DIBltImage, [](uint32_t, uint32_t s) { return s; }, true},
    {"BltMask", DIBltMask, [](uint32_t d, uint32_t s) { return (d & 0x00FFFFFFu) | (s & 0xFF000000u); }, false},
    {"AlphaBlendOpaque",
     [](void* d, void* s, int x, int y, int w, int h, int sx, int sy) {
         return DIAlphaBlend(d, s, x, y, w, h, sx, sy, 100);
     },
     [](uint32_t d, uint32_t s) { return (d & 0xFF000000u) | (s & 0x00FFFFFFu); }, false},
    {"AlphaBlendExImpl8Opaque",
     [](void* d, void* s, int x, int y, int w, int h, int sx, int sy) {
         return AlphaBlendExImpl(static_cast<DibImage*>(d), static_cast<DibImage*>(s), x, y, w, h, sx, sy);
     },
     [](uint32_t, uint32_t s) { return s; }, false},
    {"MergeOpaque",
     [](void* d, void* s, int x, int y, int w, int h, int sx, int sy) {
         return DIMergeImage(d, s, x, y, w, h, sx, sy, 100, 100);
     },
     [](uint32_t, uint32_t s) { return s; }, false},
};

struct ModelResult {
    std::vector<uint32_t> pixels;
    // Number of destination pixels that have a source pixel; 0 means the region misses one of the
    // images or is empty.
    int paired = 0;
};

// Visits every destination pixel and works back to its source pixel, so it needs no clipping
// arithmetic of its own that could share a mistake with the tested code.
ModelResult Model(const TestImage& dst, const TestImage& src, const Operation& op, int x, int y, int w, int h, int srcX,
                  int srcY) {
    // A size of -1 stands for the full source size, not reduced by srcX; the check of sx against
    // the source width below cuts off the excess.
    const int64_t w2 = w == -1 ? src.width() : w;
    const int64_t h2 = h == -1 ? src.height() : h;
    ModelResult out;
    for (int py = 0; py < dst.height(); ++py) {
        for (int px = 0; px < dst.width(); ++px) {
            const int64_t i = int64_t{px} - x, j = int64_t{py} - y;
            // With x = -3 and srcX = 0, destination column 0 gives i = 3 and so reads source
            // column 3.
            const int64_t sx = srcX + i, sy = srcY + j;
            const bool paired =
                i >= 0 && i < w2 && j >= 0 && j < h2 && sx >= 0 && sx < src.width() && sy >= 0 && sy < src.height();
            const uint32_t d = dst.Get32(px, py);
            // Appended row by row, the same order that Pixels uses, so the two vectors can be
            // compared directly.
            out.pixels.push_back(paired ? op.model(d, src.Get32(int(sx), int(sy))) : d);
            out.paired += paired;
        }
    }
    return out;
}

std::vector<uint32_t> Pixels(const TestImage& image) {
    std::vector<uint32_t> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.push_back(image.Get32(x, y));
    return out;
}

void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

class RegionModelTest : public testing::TestWithParam<Operation> {};

TEST_P(RegionModelTest, MatchesTheModelOnRandomRegions) {
    const Operation& op = GetParam();
    // The fixed seed repeats the same regions from run to run, so a failing trial can be
    // reproduced.
    std::mt19937 random(12345);
    // Reaches well past both sides of the 9 x 7 destination and the smaller source, so regions
    // that miss an image occur as well as partial overlaps.
    std::uniform_int_distribution<int> position(-12, 14);
    // Includes -1, the full source size, as well as 0 and -2, which select nothing.
    std::uniform_int_distribution<int> size(-2, 14);
    for (int trial = 0; trial < 2000; ++trial) {
        TestImage dst(9, 7, 32);
        // Widths run from 6 to 10 and heights from 4 to 6, so the source is sometimes wider and
        // sometimes narrower than the destination.
        TestImage src(6 + trial % 5, 4 + trial % 3, 32);
        dst.FillPattern(trial);
        src.FillOpaquePattern(trial + 1);  // opaque, so that the merge copies it
        const int x = position(random), y = position(random), w = size(random), h = size(random);
        const int srcX = position(random), srcY = position(random);
        // Must be computed before the call, which overwrites dst.
        const ModelResult want = Model(dst, src, op, x, y, w, h, srcX, srcY);
        const int result = op.run(dst.handle(), src.handle(), x, y, w, h, srcX, srcY);
        if (!op.negativeSourceAllowed && (srcX < 0 || srcY < 0)) {
            ASSERT_EQ(result, 0);
            continue;
        }
        ASSERT_EQ(Pixels(dst), want.pixels)
            << "region " << x << ", " << y << ", " << w << ", " << h << ", " << srcX << ", " << srcY;
        // The operations are not held to one return value when no pixels pair up, so the result is
        // checked only when something was copied.
        if (want.paired > 0) {
            ASSERT_EQ(result, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, RegionModelTest, testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
