// Grey from 32-bit pixels: raw buffers, or an image into a new grey image.
#include <rastrelle/accel_color.h>

#include "accel/accel_images.h"
#include "accel/status_log.h"
#include "core/bgra_layout.h"

#include <ipp_gray.h>

#include <climits>

using namespace rastrelle;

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

// The grey goes straight into the new image's pixels, which is what converting into a grey plane
// and spreading the plane into them gives; a picture without pixels has no plane to convert into.
extern "C" void* RGBToGray(void* image) {
    const auto s = As32Bit(image);
    if (!s || !s->bits) return nullptr;
    OwnedImage grey = HasArea(*s) ? NewUnsetImage32(s->width, s->height) : nullptr;
    if (!grey) {
        LogIppStatus(ippStsErr);
        return nullptr;
    }
    const Image32 g = *As32Bit(grey.get());
    if (const IppStatus status = kxipp::RGBToGrayOpaque(s->bits, s->pitch, g.bits, g.pitch, s->Size()); status < 0) {
        LogIppStatus(status);
        return nullptr;
    }
    return grey.release();
}
