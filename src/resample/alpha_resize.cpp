// Resizing a 32-bit picture onto a 32-bit bitmap, composited by the picture's own alpha.
#include <rastrelle/resample.h>

#include "resample/pixel_ops.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

namespace rastrelle::resample {
namespace {

// Straight-alpha "over": each colour moves towards the value by a / 255, and the alpha
// becomes a + alpha * (255 - a) / 255. The same rule holds along the last row and column, so
// a picture placed on a transparent bitmap keeps its alpha up to its edges.
struct CompositeStore {
    static constexpr bool kDirect = false;
    static constexpr int kDstBytes = 4;
    void Put(uint8_t* dst, const uint8_t* values, int count) const {
        for (int j = 0; j < count; ++j, dst += 4, values += 4) {
            const int a = values[kAlphaByte];
            for (int c = 0; c < kAlphaByte; ++c) {
                dst[c] = static_cast<uint8_t>((dst[c] * (kOpaque - a) + values[c] * a) / kOpaque);
            }
            dst[kAlphaByte] = static_cast<uint8_t>(a + Scale255(dst[kAlphaByte], kOpaque - a));
        }
    }
};

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_AlphaResizeBiLiner(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!BitmapRegionsUsable(src, dst) || src.nBitCount != kPixelBits || dst.nBitCount != kPixelBits) return 0;
    return ResizeBitmap<BilinearRows, 4>(src, dst, kWholePixel32, CompositeStore{}) ? 1 : 0;
}

int ImageAlphaResize(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION) {
    return DIB_AlphaResizeBiLiner(src, dst);
}
