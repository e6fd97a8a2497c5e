// Grey from 32-bit pixels: raw buffers, or an image into a new grey image.
#include <rastrelle/accel_color.h>

#include "accel/accel_images.h"
#include "accel/status_log.h"
#include "core/bgra_layout.h"

#include <ipp_core.h>
#include <ipp_gray.h>

#include <climits>
#include <cstddef>
#include <memory>

using namespace rastrelle;

namespace {

struct PlaneFree {
    void operator()(Ipp8u* plane) const { ippiFree(plane); }
};
using OwnedPlane = std::unique_ptr<Ipp8u, PlaneFree>;

// Bytes 0 to 2 of every pixel from the plane's rows of exactly width samples, alpha opaque.
void SpreadGrey(const Ipp8u* plane, const Image32& d) {
    for (int y = 0; y < d.height; ++y) {
        const Ipp8u* grey = plane + static_cast<std::ptrdiff_t>(y) * d.width;
        uint8_t* out = d.bits + static_cast<std::ptrdiff_t>(y) * d.pitch;
        for (int x = 0; x < d.width; ++x, out += kPixelBytes) {
            out[0] = out[1] = out[2] = grey[x];
            out[kAlphaByte] = kOpaque;
        }
    }
}

}  // namespace

extern "C" int RGB32ToGrayEx(unsigned char* gray, const unsigned char* rgba, int width, int height) {
    // Rows of more than INT_MAX bytes cannot be described by a step.
    if (!gray || !rgba || width > INT_MAX / kPixelBytes) return 0;
    if (const IppStatus status = ippiRGBToGray_8u_AC4C1R(rgba, kPixelBytes * width, gray, width, {width, height});
        status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}

extern "C" void* RGBToGray(void* image) {
    const auto s = As32Bit(image);
    if (!s || !s->bits) return nullptr;
    int planeStep = 0;
    OwnedPlane plane(ippiMalloc_8u_C1(s->width, s->height, &planeStep));
    if (!plane) {
        LogIppStatus(ippStsErr);
        return nullptr;
    }
    if (const IppStatus status = ippiRGBToGray_8u_AC4C1R(s->bits, s->pitch, plane.get(), s->width, s->Size());
        status < 0) {
        LogIppStatus(status);
        return nullptr;
    }
    OwnedImage grey = NewImage32(s->width, s->height);
    if (!grey) {
        LogIppStatus(ippStsErr);
        return nullptr;
    }
    SpreadGrey(plane.get(), *As32Bit(grey.get()));
    return grey.release();
}
