// The tone, colour-space, placement and warp operations with host-chosen images, positions,
// angles, scales and quadrilaterals (any bit pattern sometimes: NaN, infinities, huge values), on
// small images of 32 bits per pixel and sometimes another depth. Planes are sized for the picture.
#include <rastrelle/accel_color.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/handles.h>

#include <kxlog.h>

#include "fuzz_input.h"
#include "fuzz_isa.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaxSide = 20;

// Mostly a coordinate-sized value, sometimes any double.
double Real(FuzzInput& in) {
    const uint8_t kind = in.Take<uint8_t>();
    // 220 of the 256 values of kind give quarter steps from -32 to 31.75; the other 36 take eight
    // raw bytes as a double.
    if (kind < 220) return in.Take<int8_t>() / 4.0;
    return in.Take<double>();
}

void* Image(FuzzInput& in) {
    void* image = DICreate();
    DISetContent(image, in.Small(kMaxSide), in.Small(kMaxSide), in.Take<uint8_t>() < 240 ? 32 : 24);
    // An image without pixels has nothing to fill, and then no seed is taken from the input
    // either.
    if (uint8_t* bits = DIGetBits(image)) {
        const uint32_t seed = in.Take<uint32_t>();
        // The shift stays at 24 or below, within the seed's 32 bits, and the low byte of the
        // product is kept. With seed 3, byte 0 is 3 * 7 = 21 and byte 1 is 1 * 8 = 8.
        for (int i = 0; i < DIGetDataSize(image); ++i) bits[i] = static_cast<uint8_t>((seed >> (i % 25)) * (i + 7));
    }
    return image;
}

// Y, Cb and Cr planes for a w x h picture, rows w and w / 2 bytes apart.
struct Planes {
    // These must stay declared before the vectors: members are initialised in declaration order,
    // and the plane sizes are computed from w and h.
    int w, h;
    std::vector<unsigned char> y, cb, cr;
    Planes(int width, int height)
        : w(width), h(height), y(Bytes(w, h)), cb(Bytes(w / 2, h / 2)), cr(Bytes(w / 2, h / 2)) {}
    // Negative sides count as 0, and the extra byte keeps data() from being null for an empty
    // picture. A 5 x 3 picture gets 16 bytes of Y and, with halves rounded down to 2 x 1, 3 bytes
    // for each chroma plane.
    static std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) + 1; }
};

// Nothing constrains the corners, so the quadrilateral can be crossed, collapsed or hold NaN.
void Quad(FuzzInput& in, double q[4][2]) {
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 2; ++k) q[i][k] = Real(in);
}

void Discard(const wchar_t*, void*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CapIsaByLastByte(data, size);
    KXLogSetCapture(Discard, nullptr);
    FuzzInput in(data, size);
    const int op = in.Take<uint8_t>() % 12;
    void* d = Image(in);
    // In 16 of 256 cases both names refer to one image, which exercises the operations in place
    // and takes no bytes for a second picture.
    void* s = in.Take<uint8_t>() < 16 ? d : Image(in);
    double q[4][2];
    switch (op) {
        case 0:
            WhiteBalance(d, s, in.Take<int>(), in.Take<int>(), in.Take<int>());
            AutoWhiteBalance(d, s);
            break;
        case 1:
            HistEqualization(d, s);
            HistogramStretch(d, s);
            break;
        case 2:
            GammaCorrect(d, s);
            WhiteBalanceEx(d, s);
            break;
        case 3: {
            DIDestroy(RGBToGray(s));
            const int w = DIGetWidth(s), h = DIGetHeight(s);
            std::vector<unsigned char> grey(Planes::Bytes(w, h));
            // This call gets bare pointers and sizes, so the depth and the presence of pixels have
            // to be checked before it.
            if (DIGetBits(s) && DIGetBitCount(s) == 32) RGB32ToGrayEx(grey.data(), DIGetBits(s), w, h);
            break;
        }
        case 4: {
            // Sized from s, the picture being read; the opposite conversion below sizes its planes
            // from d, the picture being written.
            Planes p(DIGetWidth(s), DIGetHeight(s));
            RGBToYUV420(p.y.data(), p.w, p.cb.data(), p.w / 2, p.cr.data(), p.w / 2, s);
            if (DIGetBitmapInfo(s) && DIGetBits(s)) {
                RGBToYUV420Ex(p.y.data(), p.w, p.cb.data(), p.w / 2, p.cr.data(), p.w / 2, DIGetBitmapInfo(s), DIGetBits(s));
            }
            break;
        }
        case 5: {
            Planes p(DIGetWidth(d), DIGetHeight(d));
            // One time in eight all three row steps are 0 for the ARGB call; the RGB call after it
            // always gets the real steps.
            const int step = in.Take<uint8_t>() < 32 ? 0 : 1;
            YUV420ToARGB(d, p.y.data(), step * p.w, p.cb.data(), step * (p.w / 2), p.cr.data(), step * (p.w / 2));
            YUV420ToRGB(d, p.y.data(), p.w, p.cb.data(), p.w / 2, p.cr.data(), p.w / 2);
            break;
        }
        case 6:
            RGBToHSV(d, s);
            HSVToRGB(d, s);
            break;
        case 7:
            RGBToHLS(d, s);
            HLSToRGB(d, s);
            break;
        case 8:
            ImageAlphaComp(d, s, in.Take<int16_t>(), in.Take<int16_t>());
            break;
        case 9:
            // Signed bytes make each border anything from -128 to 127, so negative widths are
            // tried too.
            MakeBorder(d, s, in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>());
            break;
        case 10:
            Quad(in, q);
            ImageWarpPerspectQuad(d, s, q);
            ImageWarpAffineQuad(d, s, q);
            break;
        default:
            // The first argument usually runs from -640 to 635 in steps of 5, as Real's quarter
            // steps are multiplied by 20.
            ImageGeometry(d, s, Real(in) * 20, Real(in), Real(in), Real(in), Real(in));
            break;
    }
    // When s is d, the DIDestroy below already releases the shared image.
    if (s != d) DIDestroy(s);
    DIDestroy(d);
    return 0;
}
