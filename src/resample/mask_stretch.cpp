// Scaling a mask into the alpha of a 32-bit bitmap.
#include <rastrelle/resample.h>

#include "resample/pixel_ops.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

#include <cstring>

namespace rastrelle::resample {
namespace {

constexpr int kByteBits = 8;

bool MaskUsable(const IMG_PARAM& mask, const IMG_PARAM& dst) {
    return BitmapRegionsUsable(mask, dst) && mask.nBitCount >= kByteBits && dst.nBitCount == kPixelBits;
}

// The mask multiplies the alpha.
uint8_t MultipliedAlpha(uint8_t alpha, uint8_t mask) { return Scale255(alpha, mask); }
// The mask becomes the alpha.
uint8_t MaskAsAlpha(uint8_t, uint8_t mask) { return mask; }

// Puts mask values into the destination's alpha by the rule; a mask value of 0 clears the
// whole pixel.
template <uint8_t (*rule)(uint8_t alpha, uint8_t mask)>
struct MaskAlphaStore {
    static constexpr bool kDirect = false;
    static constexpr int kDstBytes = 4;
    void Put(uint8_t* dst, const uint8_t* masks, int count) const {
        for (int j = 0; j < count; ++j, dst += 4) {
            if (masks[j] == 0) {
                std::memset(dst, 0, 4);
            } else {
                dst[kAlphaByte] = rule(dst[kAlphaByte], masks[j]);
            }
        }
    }
};

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

// The mask value of a pixel is its last byte: the value of an 8-bit mask, red of a 24-bit
// one, alpha of a 32-bit one.
int StretchMaskResizeBiLiner(const IMG_PARAM& mask, IMG_PARAM& dst) {
    if (!MaskUsable(mask, dst)) return 0;
    const int bytes = mask.nBitCount / kByteBits;
    const SourceLayout lastByte{bytes, bytes - 1};
    return ResizeBitmap<BilinearRows, 1>(mask, dst, lastByte, MaskAlphaStore<MultipliedAlpha>{}) ? 1 : 0;
}

// The mask is read as one byte per pixel, whatever its depth.
int StretchMaskResizeNear(const IMG_PARAM& mask, IMG_PARAM& dst) {
    if (!MaskUsable(mask, dst)) return 0;
    return ResizeBitmap<NearestRows, 1>(mask, dst, kByteSample, MaskAlphaStore<MaskAsAlpha>{}) ? 1 : 0;
}

int ImageStretchMask(const IMG_PARAM& mask, IMG_PARAM& dst) { return StretchMaskResizeBiLiner(mask, dst); }
