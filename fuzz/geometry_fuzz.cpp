// Stretch, rotation, the sampler and the quadrilateral warp with host-chosen arguments:
// angles, sample positions (NaN and infinities included), caller extents, corners and regions
// anywhere in the int range, on small images, sometimes with the same image on both sides.
#include <rastrelle/geometry.h>

#include "core/pixel_access.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

using Input = FuzzInput;

// Sides run from 0 to 16, so a source without any pixels is among the cases.
constexpr int kMaxSide = 16;

// Fills each row over its whole pitch, padding included, with the low byte of seed * (i + 1) + y *
// 77: seed 3, row 2, byte 0 gives 3 + 154 = 157. The seed is drawn even when there are no rows, so
// the values after it keep their place in the input.
void FillPixels(DibImage& image, Input& in) {
    const int h = rastrelle::ImageHeight(image);
    const uint32_t seed = in.Take<uint32_t>();
    for (int y = 0; y < h; ++y) {
        uint8_t* row = rastrelle::RowFromTop(image, y);
        for (int i = 0; i < image.GetPitch(); ++i) row[i] = static_cast<uint8_t>(seed * (i + 1) + y * 77);
    }
}

tagPOINT Point(Input& in) { return {in.Take<int32_t>(), in.Take<int32_t>()}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    DibImage src;
    src.Create(in.Small(kMaxSide), in.Small(kMaxSide), in.Take<uint8_t>() & 1 ? 32 : 24);
    FillPixels(src, in);
    DibImage other;
    const bool same = in.Take<uint8_t>() & 1;
    // With the same image on both sides, other stays empty and unused; otherwise dst starts empty,
    // and only the warp case gives it pixels first.
    DibImage& dst = same ? src : other;

    // Exhausted input reads as zero and so lands in case 0, where both extents become -2. The full
    // range there is -2 to 30.
    switch (in.Take<uint8_t>() % 5) {
        case 0:
            Stretch(dst, src, in.Small(2 * kMaxSide) - 2, in.Small(2 * kMaxSide) - 2);
            break;
        case 1:
            Rotate(dst, src, in.Take<int32_t>());
            break;
        case 2:
            RotateSmooth(dst, src, in.Take<int32_t>());
            break;
        case 3: {
            const long w = in.Take<int64_t>(), h = in.Take<int64_t>();
            const float x = in.Take<float>(), y = in.Take<float>();
            Interpolation(src, w, h, x, y, in.Take<int8_t>());
            break;
        }
        default: {
            if (!same) other.Create(in.Small(kMaxSide), in.Small(kMaxSide), 32);
            // Braces evaluate left to right, so the corners take 32 bytes in member order.
            TRANSFORM_POINTS q{Point(in), Point(in), Point(in), Point(in)};
            const int srcX = in.Take<int32_t>(), srcY = in.Take<int32_t>();
            ImageTransformBiLiner(&dst, &src, q, srcX, srcY, in.Take<int32_t>(), in.Take<int32_t>());
            ResizeBiLiner(dst, src);
            int width = in.Take<int32_t>(), height = in.Take<int32_t>();
            GetTransformSize(q, width, height);
            double r1 = 0, r2 = 0;
            Equation(q.ptLeftTop.x, q.ptLeftTop.y, q.ptRightTop.x, r1, r2);
            int ix = 0, iy = 0;
            // The same four corners are passed for both quadrilaterals.
            RectangleTrans(q.ptLeftTop, q.ptRightTop, q.ptRightBottom, q.ptLeftBottom, q.ptLeftTop, q.ptRightTop,
                           q.ptRightBottom, q.ptLeftBottom, srcX, srcY, ix, iy);
            break;
        }
    }
    return 0;
}
