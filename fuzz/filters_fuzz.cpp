// The smoothing, morphology and outline operations with host-chosen counts, radii, operations
// and opacities on small images: sources of 32 or 24 bits, destinations of any size, empty, not
// 32-bit or the source itself. Counts and radii are small, sometimes up to 30, or any negative
// value (larger positive ones only make the work long).
#include <rastrelle/accel_filters.h>
#include <rastrelle/handles.h>

#include <kxlog.h>

#include "fuzz_isa.h"
#include "fuzz_picture.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaxSide = 20;

// Mostly -2 to 6, sometimes 7 to 30 (box windows of more than 256 cells, the median's wide
// squares), sometimes any negative value.
int Count(FuzzInput& in) {
    const uint8_t band = in.Take<uint8_t>();
    if (band < 220) return in.Small(8) - 2;
    if (band < 240) return 7 + in.Small(23);
    return static_cast<int>(in.Take<uint32_t>() | 0x80000000u);
}

void Discard(const wchar_t*, void*) {}

using Filter = int (*)(void*, void*, int);
const Filter kFilters[] = {FilterSharpen, FilterGauss, FilterMediaCross, FilterMediaVert, FilterMediaHorz,
                           FilterMedian,  FilterBox,   BlurImageEx,      BlurImage,       ErodeImage,
                           DilateImage,   DilateImageOne};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CapIsaByLastByte(data, size);
    KXLogSetCapture(Discard, nullptr);
    FuzzInput in(data, size);
    void* s = FuzzPicture(in, kMaxSide, in.Take<uint8_t>() % 8 ? 32 : 24);
    const uint8_t destinationKind = in.Take<uint8_t>() % 8;
    void* d = destinationKind == 0 ? DICreate() : FuzzPicture(in, kMaxSide, destinationKind == 1 ? 24 : 32);
    void* target = destinationKind == 2 ? s : d;
    const uint8_t op = in.Take<uint8_t>() % 17;
    if (op < 12) {
        kFilters[op](target, s, Count(in));
    } else if (op == 12) {
        SmoothImage(target, s, static_cast<int8_t>(in.Take<uint8_t>()), Count(in));
    } else if (op == 13) {
        MorphImage(target, s, in.Small(7) - 1);
    } else if (op == 14) {
        ErodeImageOne(target, s);
    } else if (op == 15) {
        DilateImageI(s, Count(in));
    } else {
        MakeImageFrame(target, s, in.Take<uint8_t>(), in.Take<uint8_t>(), in.Take<uint8_t>(), in.Take<int16_t>(),
                       Count(in));
    }
    DIDestroy(s);
    DIDestroy(d);
    return 0;
}
