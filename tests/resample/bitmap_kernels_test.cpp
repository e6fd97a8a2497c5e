// Every bottom-up kernel against the literal model over a table of scalings and regions.
#include <rastrelle/resample.h>

#include "resample/buffers.h"
#include "resample/reference.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace resample_test {
namespace {

// One scaling: the image sizes and the part of each image that is used. Source and destination
// regions are set independently, so a case can cut from one image and still fill all of the other.
struct Geometry {
    const char* name;
    int srcW, srcH, srcRoi[4];
    int dstW, dstH, dstRoi[4];
};

// Regions are {x, y, width, height}; a width of 0 stands for the whole image.
const Geometry kGeometries[] = {
    {"same size", 6, 5, {0, 0, 0, 0}, 6, 5, {0, 0, 0, 0}},
    {"down", 7, 5, {0, 0, 0, 0}, 3, 2, {0, 0, 0, 0}},
    {"up", 3, 2, {0, 0, 0, 0}, 10, 7, {0, 0, 0, 0}},
    {"one source pixel", 4, 4, {2, 1, 1, 1}, 10, 10, {0, 0, 0, 0}},
    {"one source row", 2, 1, {0, 0, 0, 0}, 5, 2, {0, 0, 0, 0}},
    {"one source column", 3, 4, {1, 0, 1, 4}, 3, 6, {0, 0, 0, 0}},
    {"2 x 2", 5, 5, {0, 0, 0, 0}, 2, 2, {0, 0, 0, 0}},
    {"regions", 9, 8, {2, 3, 5, 4}, 12, 10, {1, 2, 8, 6}},
    {"uneven", 13, 11, {0, 0, 0, 0}, 4, 17, {0, 0, 0, 0}},
    {"wide down", 1100, 3, {0, 0, 0, 0}, 1030, 4, {0, 0, 0, 0}},
    {"wide up", 700, 2, {3, 0, 690, 2}, 1500, 3, {2, 0, 1497, 3}},
};

// Only the width is tested for 0, so a shorthand entry ignores its other three numbers. The
// descriptor points into b, which has to outlive it.
IMG_PARAM Region(Buffer& b, const int roi[4]) {
    return roi[2] == 0 ? b.Param() : b.Param(roi[0], roi[1], roi[2], roi[3]);
}

// Pairs a function under test with the rule it must follow. Several functions share one model,
// which is how the dispatchers are shown to reach the right kernel.
struct Kernel {
    const char* name;
    int srcBits, dstBits;
    ref::Bitmap model;
    std::function<int(const IMG_PARAM&, IMG_PARAM&)> run;
};

// EqualSizesCopyTheRegion picks entries 0, 1 and 4 by position, so a new entry ahead of them
// shifts its choice. ImageResize treats mode 0 as bilinear and 1 as nearest, while
// ImageAlphaResize composites the same way even when given INTERP_NEAREST.
const Kernel kKernels[] = {
    {"DIB_ResizeNear", 32, 32, ref::Bitmap::Near32, DIB_ResizeNear},
    {"DIB_ResizeBiLiner", 32, 32, ref::Bitmap::Bilinear32, DIB_ResizeBiLiner},
    {"ImageResize mode 0", 32, 32, ref::Bitmap::Bilinear32,
     [](const IMG_PARAM& s, IMG_PARAM& d) { return ImageResize(s, d, INTERP_DEFAULT); }},
    {"ImageResize mode 1", 32, 32, ref::Bitmap::Near32,
     [](const IMG_PARAM& s, IMG_PARAM& d) { return ImageResize(s, d, INTERP_NEAREST); }},
    {"DIB_ResizeBiLiner8", 8, 8, ref::Bitmap::Bilinear8, DIB_ResizeBiLiner8},
    {"ImageResize8 mode 2", 8, 8, ref::Bitmap::Bilinear8,
     [](const IMG_PARAM& s, IMG_PARAM& d) { return ImageResize8(s, d, INTERP_BILINEAR); }},
    {"DIB_AlphaResizeBiLiner", 32, 32, ref::Bitmap::AlphaComposite, DIB_AlphaResizeBiLiner},
    {"ImageAlphaResize", 32, 32, ref::Bitmap::AlphaComposite,
     [](const IMG_PARAM& s, IMG_PARAM& d) { return ImageAlphaResize(s, d, INTERP_NEAREST); }},
    {"StretchMaskResizeBiLiner 8", 8, 32, ref::Bitmap::MaskBilinear, StretchMaskResizeBiLiner},
    {"StretchMaskResizeBiLiner 24", 24, 32, ref::Bitmap::MaskBilinear, StretchMaskResizeBiLiner},
    {"ImageStretchMask 32", 32, 32, ref::Bitmap::MaskBilinear, ImageStretchMask},
    {"StretchMaskResizeNear 8", 8, 32, ref::Bitmap::MaskNear, StretchMaskResizeNear},
    {"StretchMaskResizeNear 32", 32, 32, ref::Bitmap::MaskNear, StretchMaskResizeNear},
};

// Sources and destinations of random bytes, with zeros sprinkled in so that masks of 0 and
// transparent pixels occur.
Buffer Random(int w, int h, int bits, uint32_t seed) {
    Buffer b = Buffer::Bitmap(w, h, bits);
    FillPattern(b, seed);
    // A stride of 7 shares no factor with pixels of 3 or 4 bytes, so the zeros move through the
    // channels: bytes 0, 7, 14 and 21 are channels 0, 3, 2 and 1 of 32-bit pixels.
    for (size_t i = 0; i < b.bytes.size(); i += 7) b.bytes[i] = 0;
    return b;
}

TEST(BitmapKernels, MatchTheModelOverEveryGeometry) {
    for (const Kernel& kernel : kKernels) {
        for (const Geometry& g : kGeometries) {
            SCOPED_TRACE(std::string(kernel.name) + ", " + g.name);
            Buffer src = Random(g.srcW, g.srcH, kernel.srcBits, 1);
            Buffer dst = Random(g.dstW, g.dstH, kernel.dstBits, 2);
            // Taken before the kernel runs, because the compositing and mask kernels depend on the
            // destination's old bytes, and bytes outside the region have to stay equal too.
            Buffer expected = dst;
            IMG_PARAM d = Region(dst, g.dstRoi);
            ASSERT_EQ(kernel.run(Region(src, g.srcRoi), d), 1);
            ref::ResizeBitmap(Region(src, g.srcRoi), Region(expected, g.dstRoi), kernel.model);
            ASSERT_EQ(dst.bytes, expected.bytes);
        }
    }
}

// Equal region sizes step by exactly one sample: the copying kernels reproduce the region.
TEST(BitmapKernels, EqualSizesCopyTheRegion) {
    for (int k : {0, 1, 4}) {
        const Kernel& kernel = kKernels[k];
        SCOPED_TRACE(kernel.name);
        Buffer src = Random(9, 7, kernel.srcBits, 5);
        Buffer dst = Random(8, 9, kernel.dstBits, 6);
        IMG_PARAM d = dst.Param(2, 3, 5, 4);
        ASSERT_EQ(kernel.run(src.Param(3, 1, 5, 4), d), 1);
        const int bytes = kernel.srcBits / 8;
        // The region starts at column 3, row 1 in the source and column 2, row 3 in the
        // destination. Offsets are counted in bytes, so 32-bit columns begin at byte 12 and byte
        // 8.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5 * bytes; ++x) ASSERT_EQ(dst.Row(3 + y)[2 * bytes + x], src.Row(1 + y)[3 * bytes + x]);
    }
}

}  // namespace
}  // namespace resample_test
