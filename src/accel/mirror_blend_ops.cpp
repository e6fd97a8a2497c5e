// Mirror and alpha blend: new images of the same size as the source.
#include <rastrelle/accel.h>

#include "accel/accel_images.h"

#include <ipp_alpha_comp.h>
#include <ipp_mirror.h>

using namespace rastrelle;

namespace {

// The axis is the line the picture is flipped about, so swapping left and right takes the vertical
// one. A mode that is neither of the two named here flips about the horizontal axis.
IppiAxis AxisOfMode(int mode) {
    switch (mode) {
        case MIRROR_LEFTRIGHT:
            return ippAxsVertical;
        case MIRROR_BOTH:
            return ippAxsBoth;
        default:
            return ippAxsHorizontal;
    }
}

}  // namespace

extern "C" void* ippMirror(void* image, int mode) {
    const auto s = As32Bit(image);
    if (!s) return nullptr;
    OwnedImage result = NewImage32(s->width, s->height);
    if (!result) return nullptr;
    const Image32 d = *As32Bit(result.get());
    // Any status but ippStsNoErr, warnings included, drops the new image, which its owner destroys
    // on return.
    if (ippiMirror_8u_C4R(s->bits, s->pitch, d.bits, d.pitch, s->Size(), AxisOfMode(mode)) != ippStsNoErr) {
        return nullptr;
    }
    // Ownership passes to the caller, who must destroy the image.
    return result.release();
}

// Lays the first image over the second. Both must have the same size, since one size drives all
// three pixel blocks.
void* ippAlphaBlend(void* a, void* b) {
    const auto first = As32Bit(a);
    const auto second = As32Bit(b);
    if (!first || !second || first->width != second->width || first->height != second->height) return nullptr;
    OwnedImage result = NewImage32(first->width, first->height);
    if (!result) return nullptr;
    const Image32 d = *As32Bit(result.get());
    if (ippiAlphaComp_8u_AC4R(first->bits, first->pitch, second->bits, second->pitch, d.bits, d.pitch, first->Size(),
                              ippAlphaOver) != ippStsNoErr) {
        return nullptr;
    }
    return result.release();
}
