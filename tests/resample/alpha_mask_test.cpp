// Compositing and mask kernels: the worked cases of their rules.
#include <rastrelle/resample.h>

#include "resample/buffers.h"

#include <gtest/gtest.h>

namespace resample_test {
namespace {

Buffer Uniform32(int w, int h, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
    Buffer img = Buffer::Bitmap(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.Pixel32(x, y);
            p[0] = b, p[1] = g, p[2] = r, p[3] = a;
        }
    return img;
}

// Applies fn to every destination pixel with its position.
template <class Fn>
void ForEachPixel(Buffer& img, Fn fn) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) fn(img.Pixel32(x, y), x, y);
}

TEST(AlphaResize, HalfTransparentOverBlackUpToTheEdges) {
    Buffer src = Uniform32(3, 3, 255, 255, 255, 128);
    Buffer dst = Uniform32(5, 4, 0, 0, 0, 0);
    IMG_PARAM d = dst.Param();
    // Mode 7 is not among the modes the other tests name, yet the call has to succeed and
    // composite as usual.
    ASSERT_EQ(ImageAlphaResize(src.Param(), d, static_cast<IMAGE_INTERPOLATION>(7)), 1);
    // (0 * 127 + 255 * 128) / 255 = 128, and alpha 0 becomes 128, last row and column included.
    ForEachPixel(dst, [](const uint8_t* p, int x, int y) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(p[c], 128) << x << "," << y << " channel " << c;
    });
}

TEST(AlphaResize, OpaqueReplacesAndTransparentKeeps) {
    Buffer opaque = Uniform32(2, 2, 10, 20, 30, 255);
    Buffer clear = Uniform32(2, 2, 10, 20, 30, 0);
    Buffer dst = Uniform32(4, 4, 1, 2, 3, 4);
    IMG_PARAM d = dst.Param();
    // The transparent source runs first, while dst still holds its starting bytes: (1 * 255 + 10 *
    // 0) / 255 stays 1. The opaque one then gives (1 * 0 + 10 * 255) / 255 = 10, and alpha rises
    // from 4 to 255.
    ASSERT_EQ(DIB_AlphaResizeBiLiner(clear.Param(), d), 1);
    EXPECT_EQ(dst.bytes, Uniform32(4, 4, 1, 2, 3, 4).bytes);
    ASSERT_EQ(DIB_AlphaResizeBiLiner(opaque.Param(), d), 1);
    EXPECT_EQ(dst.bytes, Uniform32(4, 4, 10, 20, 30, 255).bytes);
}

TEST(StretchMask, BilinearMultipliesNearestReplaces) {
    struct Case {
        uint8_t mask;
        bool bilinear;
        uint8_t alpha;  // destination alpha before
        int expectedAlpha;
    };
    // Bilinear scales the old alpha, 255 * 128 / 255 = 128, while nearest writes the mask value
    // over it, so 3 becomes 128. A mask of 0 gives alpha 0 with either kernel.
    const Case cases[] = {{255, true, 77, 77}, {128, true, 255, 128}, {128, false, 3, 128}, {0, true, 9, 0}, {0, false, 9, 0}};
    for (const Case& c : cases) {
        Buffer mask = Buffer::Bitmap(3, 2, 8, c.mask);
        Buffer dst = Uniform32(4, 3, 50, 60, 70, c.alpha);
        IMG_PARAM d = dst.Param();
        ASSERT_EQ((c.bilinear ? ImageStretchMask : StretchMaskResizeNear)(mask.Param(), d), 1);
        // A mask value of 0 also clears the colour bytes; the other values here leave them as they
        // were.
        const int colour = c.mask == 0 ? 0 : 1;
        ForEachPixel(dst, [&](const uint8_t* p, int, int) {
            EXPECT_EQ(p[0], 50 * colour);
            EXPECT_EQ(p[2], 70 * colour);
            EXPECT_EQ(p[3], c.expectedAlpha);
        });
    }
}

TEST(StretchMask, ThirtyTwoBitMasks) {
    // Bilinear reads each pixel's alpha; nearest reads byte x of the row.
    Buffer mask = Uniform32(4, 2, 0, 10, 20, 255);
    Buffer dst = Uniform32(4, 2, 1, 1, 1, 255);
    IMG_PARAM d = dst.Param();
    // Alpha is 255 throughout the mask, so nothing changes, which also leaves dst in its starting
    // state for the nearest run.
    ASSERT_EQ(StretchMaskResizeBiLiner(mask.Param(), d), 1);
    EXPECT_EQ(dst.bytes, Uniform32(4, 2, 1, 1, 1, 255).bytes);
    ASSERT_EQ(StretchMaskResizeNear(mask.Param(), d), 1);
    const int expected[] = {0, 10, 20, 255};  // the four bytes of pixel 0
    // Columns map one to one here, so destination pixel x takes byte x, and mask pixel 0 alone
    // serves the whole row.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Pixel32(x, 0)[3], expected[x]) << x;
}

}  // namespace
}  // namespace resample_test
