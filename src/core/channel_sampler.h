// The single-precision bilinear sampler of 32-bit images: where a real position falls, and
// the four channels there. Each interpolation is the first value plus the difference times
// the fraction, in float, truncated toward zero before it is used further. Along the last
// column (or row) the neighbour beyond it is the pixel itself, which reduces the bilinear
// formula exactly to interpolation down the column (along the row), so the sampler never
// reads beyond the width x height it is given.
#pragma once

#include "core/float_to_int_x4.h"
#include "core/pixel_lanes.h"
#include "core/pixel_rows.h"

#include <cstdint>

namespace rastrelle {

// Value of every channel at a position outside the image.
inline constexpr int kSampleOutside = 255;

struct SamplePoint {
    const uint8_t* pixel = nullptr;  // the pixel at or before the position
    intptr_t right = 0;              // bytes to the neighbour on the right, 0 on the last column
    intptr_t down = 0;               // bytes to the neighbour below, 0 on the last row
    float fx = 0;                    // the position's fractions beyond the pixel
    float fy = 0;
};

// Four positions as a locator finds them, lane by lane.
struct SampleLanes {
    static constexpr int kCount = 4;
    alignas(16) int32_t inside[kCount];  // nonzero for a position inside the image
    alignas(16) int32_t ix[kCount];      // the pixel at or before the position
    alignas(16) int32_t iy[kCount];
    alignas(16) float fx[kCount];  // the position's fractions beyond the pixel
    alignas(16) float fy[kCount];
    alignas(16) int32_t lastCol[kCount];  // nonzero within the edge tolerance of the last column
    alignas(16) int32_t lastRow[kCount];
};

// Where positions fall in the first width x height pixels of an image, four at a time. A
// position is inside when it lies in [0, width - 1] x [0, height - 1] (NaN never does).
class SampleLocator {
public:
    SampleLocator(const PixelRows32& rows, int width, int height)
        : rows_(rows),
          lastX_(_mm_set1_ps(static_cast<float>(width - 1))),
          lastY_(_mm_set1_ps(static_cast<float>(height - 1))),
          widthF_(_mm_set1_ps(static_cast<float>(width))),
          heightF_(_mm_set1_ps(static_cast<float>(height))),
          width_(_mm_set1_epi32(width)),
          height_(_mm_set1_epi32(height)),
          lastIx_(_mm_set1_epi32(width - 1)),
          lastIy_(_mm_set1_epi32(height - 1)) {}

    void Locate(__m128 x, __m128 y, SampleLanes& lanes) const {
        const __m128 zero = _mm_setzero_ps();
        const __m128 within = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(x, zero), _mm_cmple_ps(x, lastX_)),
                                         _mm_and_ps(_mm_cmpge_ps(y, zero), _mm_cmple_ps(y, lastY_)));
        const __m128i ix = TruncToInt4(x);
        const __m128i iy = TruncToInt4(y);
        // Widths beyond float's whole numbers can round the last column's position up past it.
        const __m128i whole = _mm_and_si128(_mm_cmplt_epi32(ix, width_), _mm_cmplt_epi32(iy, height_));
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.inside), _mm_and_si128(_mm_castps_si128(within), whole));
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.ix), ix);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.iy), iy);
        _mm_store_ps(lanes.fx, _mm_sub_ps(x, _mm_cvtepi32_ps(ix)));
        _mm_store_ps(lanes.fy, _mm_sub_ps(y, _mm_cvtepi32_ps(iy)));
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.lastCol), OnLast(x, widthF_, ix, lastIx_));
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes.lastRow), OnLast(y, heightF_, iy, lastIy_));
    }

    // Lane i of located positions, which is inside.
    SamplePoint Point(const SampleLanes& lanes, int i) const {
        return {rows_.Pixel(lanes.ix[i], lanes.iy[i]), lanes.lastCol[i] ? 0 : 4, lanes.lastRow[i] ? 0 : rows_.Step(),
                lanes.fx[i], lanes.fy[i]};
    }

private:
    // |v - size + 1| <= 0.0001, or the whole part on the last pixel.
    static __m128i OnLast(__m128 v, __m128 size, __m128i whole, __m128i last) {
        const __m128 kEdgeTolerance = _mm_set1_ps(0.0001f);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128 distance = _mm_and_ps(_mm_add_ps(_mm_sub_ps(v, size), _mm_set1_ps(1.0f)), magnitude);
        return _mm_or_si128(_mm_castps_si128(_mm_cmple_ps(distance, kEdgeTolerance)), _mm_cmpeq_epi32(whole, last));
    }

    PixelRows32 rows_;
    __m128 lastX_, lastY_, widthF_, heightF_;
    __m128i width_, height_, lastIx_, lastIy_;
};

namespace sampler_detail {

inline __m128 LoadChannels(const uint8_t* pixel) { return _mm_cvtepi32_ps(PixelLanes(pixel)); }

// A pixel and its right neighbour as floats; one load of both when they are adjacent.
inline void LoadPair(const uint8_t* pixel, intptr_t right, __m128& left, __m128& next) {
    const __m128i zero = _mm_setzero_si128();
    if (right == 0) {
        left = next = LoadChannels(pixel);
        return;
    }
    const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel)), zero);
    left = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
    next = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
}

// from + (to - from) * t per channel, truncated toward zero.
inline __m128i Lerp(__m128 from, __m128 to, __m128 t) {
    return TruncToInt4(_mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), t)));
}

}  // namespace sampler_detail

// The four channels at a located position. Every value lies between its two inputs, so the
// bytes stored are the truncated values themselves.
inline void SamplePixel(const SamplePoint& at, uint8_t* out) {
    using namespace sampler_detail;
    const __m128 fx = _mm_set1_ps(at.fx);
    __m128 p00, p10, p01, p11;
    LoadPair(at.pixel, at.right, p00, p10);
    LoadPair(at.pixel + at.down, at.right, p01, p11);
    const __m128 upper = _mm_cvtepi32_ps(Lerp(p00, p10, fx));
    const __m128 lower = _mm_cvtepi32_ps(Lerp(p01, p11, fx));
    StorePixelLanes(Lerp(upper, lower, _mm_set1_ps(at.fy)), out);
}

}  // namespace rastrelle
