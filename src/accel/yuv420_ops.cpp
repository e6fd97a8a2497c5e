// Planar YCbCr 4:2:0 to and from 32-bit pixels. The planes run from the picture's top, so the
// pixel side is handed over from its last stored row with the negated pitch.
#include <rastrelle/accel_color.h>

#include "accel/accel_images.h"
#include "accel/status_log.h"
#include "core/bgra_layout.h"

#include <ipp_ycbcr420.h>

#include <climits>
#include <cstddef>
#include <cstring>

using namespace rastrelle;

namespace {

struct Planes {
    const unsigned char* y;
    int yStep;
    const unsigned char* cb;
    int cbStep;
    const unsigned char* cr;
    int crStep;

    bool Usable() const { return y && cb && cr && yStep >= 0 && cbStep >= 0 && crStep >= 0; }
};

// The picture's top row of an image stored bottom-up (the block's start when it has no rows).
uint8_t* TopRow(const Image32& image) {
    return image.height > 0 ? image.Row(image.height - 1) : image.bits;
}

int ToPlanes(const uint8_t* top, int step, const Planes& p, IppiSize size) {
    Ipp8u* planes[3] = {const_cast<Ipp8u*>(p.y), const_cast<Ipp8u*>(p.cb), const_cast<Ipp8u*>(p.cr)};
    int steps[3] = {p.yStep, p.cbStep, p.crStep};
    if (const IppStatus status = ippiBGRToYCbCr420_8u_AC4P3R(top, step, planes, steps, size); status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}

struct PlaneArrays {
    const Ipp8u* planes[3];
    int steps[3];
    explicit PlaneArrays(const Planes& p) : planes{p.y, p.cb, p.cr}, steps{p.yStep, p.cbStep, p.crStep} {}
};

// Writes every pixel of the image, alpha 255; logs a failure.
bool FromPlanes(const Planes& p, const Image32& image) {
    PlaneArrays a(p);
    const IppStatus status =
        ippiYCbCr420ToBGR_8u_P3C4R(a.planes, a.steps, TopRow(image), -image.pitch, image.Size(), kOpaque);
    if (status < 0) LogIppStatus(status);
    return status >= 0;
}

// Colour bytes 0 in the pixels a 4:2:0 conversion leaves out (an odd size's last column and the
// picture's bottom row, stored first), alpha kept.
void ClearColoursOutsideEvenArea(const Image32& image) {
    const auto clear = [&](int x, int y) {
        std::memset(image.Row(y) + x * kPixelBytes, 0, kColourBytes);
    };
    if (image.width & 1) {
        for (int y = 0; y < image.height; ++y) clear(image.width - 1, y);
    }
    if (image.height & 1) {
        for (int x = 0; x < image.width; ++x) clear(x, 0);
    }
}

}  // namespace

extern "C" int RGBToYUV420Ex(unsigned char* pY, int yStep, unsigned char* pU, int uStep, unsigned char* pV, int vStep,
                             const BITMAPINFOHEADER* header, const unsigned char* bits) {
    const Planes planes{pY, yStep, pU, uStep, pV, vStep};
    if (!planes.Usable() || !header || !bits) return 0;
    // Only 32-bit rows are read as 4-byte pixels; a bitmap without rows has no last row to start from.
    const int width = header->biWidth, height = header->biHeight;
    if (header->biBitCount != kImageBitCount || width < 1 || height < 1 || width > INT_MAX / kPixelBytes) return 0;
    const int rowBytes = width * kPixelBytes;
    const unsigned char* top = bits + static_cast<std::ptrdiff_t>(height - 1) * rowBytes;
    return ToPlanes(top, -rowBytes, planes, {width, height});
}

extern "C" int RGBToYUV420(unsigned char* pY, int yStep, unsigned char* pU, int uStep, unsigned char* pV, int vStep,
                           void* image) {
    const Planes planes{pY, yStep, pU, uStep, pV, vStep};
    const auto s = As32Bit(image);
    if (!planes.Usable() || !s || !s->bits) return 0;
    return ToPlanes(TopRow(*s), -s->pitch, planes, s->Size());
}

extern "C" int YUV420ToRGB(void* image, const unsigned char* pY, int yStep, const unsigned char* pU, int uStep,
                           const unsigned char* pV, int vStep) {
    const Planes planes{pY, yStep, pU, uStep, pV, vStep};
    const auto d = As32Bit(image);
    if (!planes.Usable() || !d || !d->bits) return 0;
    return FromPlanes(planes, *d) ? 1 : 0;
}

// Converting into a new zeroed image and copying its colour bytes over gives what this gives: the
// colours written with the image's alpha kept, and colour 0 wherever the conversion writes none.
extern "C" int YUV420ToARGB(void* image, const unsigned char* pY, int yStep, const unsigned char* pU, int uStep,
                            const unsigned char* pV, int vStep) {
    const Planes planes{pY, yStep, pU, uStep, pV, vStep};
    const auto d = As32Bit(image);
    if (!planes.Usable() || !d || !d->bits) return 0;
    PlaneArrays a(planes);
    if (const IppStatus status = kxipp::YCbCr420ToBGRKeepAlpha(a.planes, a.steps, TopRow(*d), -d->pitch, d->Size());
        status < 0) {
        LogIppStatus(status);
        return 0;
    }
    ClearColoursOutsideEvenArea(*d);
    return 1;
}
