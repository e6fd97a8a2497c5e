#include <rastrelle/geometry.h>

#include "core/float_to_int.h"
#include "core/channel_sampler.h"
#include "core/outside_colour.h"
#include "core/rotate_driver.h"

#include <cstring>

using namespace rastrelle;

namespace {

// Nearest source pixel of each position, rounded half up by truncating the sum toward zero,
// so positions strictly between -1.5 and 0.5 pick pixel 0.
void NearestRow(const RotationSource& in, const RotationMap& map, int count, uint8_t* out) {
    for (int col = 0; col < count; ++col, out += 4) {
        const int sx = TruncToInt(static_cast<double>(map.X(col)) + 0.5);
        const int sy = TruncToInt(static_cast<double>(map.Y(col)) + 0.5);
        if (sx < 0 || sx >= in.width || sy < 0 || sy >= in.height)
            StoreBgra(out, kTransparentWhite);
        else
            std::memcpy(out, in.rows.Pixel(sx, sy), 4);
    }
}

// Every channel sampled at the exact position; opaque white outside the source.
void SmoothRow(const RotationSource& in, const RotationMap& map, int count, uint8_t* out) {
    for (int col = 0; col < count; ++col, out += 4) {
        SamplePoint at;
        if (LocateSample(map.X(col), map.Y(col), in.width, in.height, at))
            SampleChannels<4>(in.rows, at, 0, out);
        else
            StoreBgra(out, kOpaqueWhite);
    }
}

// The handle forms hand both images on once neither handle is null.
template <int (*turn)(DibImage&, DibImage&, int)>
int TurnHandles(void* dst, void* src, int angle) {
    if (!dst || !src) return 0;
    return turn(*static_cast<DibImage*>(dst), *static_cast<DibImage*>(src), angle);
}

}  // namespace

int Rotate(DibImage& dst, DibImage& src, int angle) { return RotateImage<NearestRow>(dst, src, angle); }

int RotateSmooth(DibImage& dst, DibImage& src, int angle) { return RotateImage<SmoothRow>(dst, src, angle); }

int DIRotate(void* dst, void* src, int angle) { return TurnHandles<Rotate>(dst, src, angle); }

int DIRotateSmooth(void* dst, void* src, int angle) { return TurnHandles<RotateSmooth>(dst, src, angle); }
