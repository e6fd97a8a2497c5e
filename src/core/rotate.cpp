#include <rastrelle/geometry.h>

#include "core/channel_sampler.h"
#include "core/float_to_int_x4.h"
#include "core/outside_colour.h"
#include "core/rotate_driver.h"

#include <algorithm>
#include <cstring>

using namespace rastrelle;

namespace {

constexpr int kLanes = RotationMap::kLanes;

// Four positions rounded half up to whole pixels: each sum with 0.5 formed in double and
// truncated toward zero, so positions strictly between -1.5 and 0.5 pick pixel 0.
__m128i NearestWhole(__m128 positions) {
    const __m128d half = _mm_set1_pd(0.5);
    const __m128i low = TruncToInt2(_mm_add_pd(_mm_cvtps_pd(positions), half));
    const __m128i high = TruncToInt2(_mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(positions, positions)), half));
    return _mm_unpacklo_epi64(low, high);
}

// All ones in the lanes where 0 <= v < size.
__m128i InRange(__m128i v, __m128i size) {
    return _mm_and_si128(_mm_cmpgt_epi32(v, _mm_set1_epi32(-1)), _mm_cmplt_epi32(v, size));
}

void NearestRow(const RotationSource& in, const RotationMap& map, int count, uint8_t* out) {
    const __m128i width = _mm_set1_epi32(in.width);
    const __m128i height = _mm_set1_epi32(in.height);
    alignas(16) int32_t xs[kLanes], ys[kLanes], inside[kLanes];
    for (int col = 0; col < count; col += kLanes) {
        const __m128i sx = NearestWhole(map.X(col));
        const __m128i sy = NearestWhole(map.Y(col));
        _mm_store_si128(reinterpret_cast<__m128i*>(xs), sx);
        _mm_store_si128(reinterpret_cast<__m128i*>(ys), sy);
        _mm_store_si128(reinterpret_cast<__m128i*>(inside), _mm_and_si128(InRange(sx, width), InRange(sy, height)));
        const int lanes = std::min(kLanes, count - col);
        for (int i = 0; i < lanes; ++i, out += 4) {
            if (inside[i])
                std::memcpy(out, in.rows.Pixel(xs[i], ys[i]), 4);
            else
                StoreBgra(out, kTransparentWhite);
        }
    }
}

// Every channel sampled at the exact position; opaque white outside the source.
void SmoothRow(const RotationSource& in, const RotationMap& map, int count, uint8_t* out) {
    const SampleLocator locator(in.rows, in.width, in.height);
    SampleLanes located;
    for (int col = 0; col < count; col += kLanes) {
        locator.Locate(map.X(col), map.Y(col), located);
        const int lanes = std::min(kLanes, count - col);
        for (int i = 0; i < lanes; ++i, out += 4) {
            if (located.inside[i])
                SamplePixel(locator.Point(located, i), out);
            else
                StoreBgra(out, kOpaqueWhite);
        }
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
