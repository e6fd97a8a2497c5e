// The accelerated operations and the resize and rotate primitives with host-chosen arguments:
// factors, shifts and angles from raw bits (NaN, infinities and denormals included), source
// regions anywhere in the int range, on small images. Destination regions are kept inside the
// destination image, as the primitives' callers must.
#include <rastrelle/accel.h>
#include <rastrelle/handles.h>

#include <ipp_resize.h>
#include <ipp_rotate.h>
#include <kxlog.h>

#include "fuzz_input.h"
#include "fuzz_isa.h"
#include "fuzz_picture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Mostly ordinary values, sometimes any bit pattern (NaN, infinities, denormals).
double Number(FuzzInput& in) {
    if (in.Take<uint8_t>() < 200) return in.Take<int16_t>() / 256.0;
    return in.Take<double>();
}
double Factor(FuzzInput& in) {
    if (in.Take<uint8_t>() < 200) return (1 + in.Take<uint8_t>()) / 32.0;
    return in.Take<double>();
}

constexpr int kMaxSide = 24;
// Scale factors beyond this make pictures so large that one input takes seconds.
constexpr double kMaxFiniteScale = 64.0;

// A factor for a new scaled picture: any value but the finite ones that would make it huge.
double ScaleFactor(FuzzInput& in) {
    const double f = Factor(in);
    return std::isfinite(f) && std::fabs(f) > kMaxFiniteScale ? kMaxFiniteScale : f;
}

void* Picture(FuzzInput& in, int bitCount = 32) { return FuzzPicture(in, kMaxSide, bitCount); }

// A region inside a w x h image (possibly empty).
IppiRect Inside(FuzzInput& in, int w, int h) {
    const int x = in.Small(w), y = in.Small(h);
    return {x, y, in.Small(w - x), in.Small(h - y)};
}

IppiRect AnyRect(FuzzInput& in) {
    if (in.Take<uint8_t>() < 200) return {in.Small(30) - 5, in.Small(30) - 5, in.Small(40), in.Small(40)};
    return {in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>()};
}

void Discard(const wchar_t*, void*) {}

void Primitives(FuzzInput& in, void* s, void* d) {
    const IppiSize srcSize{DIGetWidth(s), DIGetHeight(s)};
    const IppiRect srcRoi = AnyRect(in);
    const IppiRect dstRoi = Inside(in, DIGetWidth(d), DIGetHeight(d));
    const int interpolation = in.Take<int32_t>();
    if (in.Take<uint8_t>() & 1) {
        Ipp8u buffer[64];
        ippiResizeSqrPixel_8u_C4R(DIGetBits(s), srcSize, DIGetPitch(s), srcRoi, DIGetBits(d), DIGetPitch(d), dstRoi,
                                  Factor(in), Factor(in), Number(in), Number(in),
                                  in.Take<uint8_t>() & 1 ? IPPI_INTER_LINEAR | IPPI_ANTIALIASING : interpolation,
                                  buffer);
    } else {
        ippiRotate_8u_C4R(DIGetBits(s), srcSize, DIGetPitch(s), srcRoi, DIGetBits(d), DIGetPitch(d), dstRoi,
                          Number(in) * 64, Number(in), Number(in),
                          in.Take<uint8_t>() & 1 ? IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE : interpolation);
    }
    IppiRect rect{};
    ippiGetResizeRect(srcRoi, &rect, Factor(in), Factor(in), Number(in), Number(in), IPPI_INTER_LINEAR);
    double bound[2][2];
    ippiGetRotateBound(srcRoi, bound, in.Take<double>(), Number(in), Number(in));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CapIsaByLastByte(data, size);
    KXLogSetCapture(Discard, nullptr);
    FuzzInput in(data, size);
    void* s = Picture(in, in.Take<uint8_t>() % 8 ? 32 : 24);
    void* d = Picture(in);
    switch (in.Take<uint8_t>() % 6) {
        case 0:
            if (DIGetBitCount(s) == 32 && DIGetBitCount(d) == 32) Primitives(in, s, d);
            break;
        case 1:
            ippResize(s, d, in.Small(2));
            break;
        case 2:
            DIDestroy(ippResizeScale(s, ScaleFactor(in), ScaleFactor(in)));
            break;
        case 3:
            DIDestroy(ippRotate(s, Number(in) * 64));
            break;
        case 4:
            DIDestroy(ippMirror(s, in.Small(3)));
            break;
        default:
            DIDestroy(ippAlphaBlend(s, in.Take<uint8_t>() & 1 ? d : s));
            break;
    }
    DIDestroy(s);
    DIDestroy(d);
    return 0;
}
