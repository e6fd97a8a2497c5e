// Where each pixel of a turned image comes from: the destination's size and the mapping of
// destination pixels onto source positions, in the single-precision arithmetic that fixes
// every rotation result.
#pragma once

#include <emmintrin.h>

#include <vector>

namespace rastrelle {

struct RotationFrame {
    float cosA = 0;
    float sinA = 0;
    int width = 0;   // of the destination
    int height = 0;
    float xOff = 0;  // source position of destination pixel (0, 0)
    float yOff = 0;
};

// Size and offsets for a srcWidth x srcHeight source turned by angle degrees. The size is the
// extent between the centres of the extreme pixels, with the half extents truncated toward
// zero and the extent rounded, so the destination is smaller than the turned picture.
RotationFrame MeasureRotation(int srcWidth, int srcHeight, int angle);

// Source positions of the destination pixels, row by row and four columns at a time:
// per-column products are taken once and per-row products once per row, with the same
// rounding as forming each product in place. The column tables are padded to a multiple of
// four, so the lanes past the last column hold positions that are never used.
class RotationMap {
public:
    static constexpr int kLanes = 4;

    explicit RotationMap(const RotationFrame& frame);

    void SetRow(int r) {
        rowCos_ = _mm_set1_ps(static_cast<float>(r) * frame_.cosA);
        rowSin_ = _mm_set1_ps(static_cast<float>(r) * frame_.sinA);
    }
    // (col * c + r * s) + xOff for columns col .. col + 3 (col a multiple of four).
    __m128 X(int col) const { return _mm_add_ps(_mm_add_ps(_mm_loadu_ps(&colCos_[col]), rowSin_), xOff_); }
    // (r * c - col * s) + yOff likewise.
    __m128 Y(int col) const { return _mm_add_ps(_mm_sub_ps(rowCos_, _mm_loadu_ps(&colSin_[col])), yOff_); }

private:
    RotationFrame frame_;
    std::vector<float> colCos_;
    std::vector<float> colSin_;
    __m128 xOff_;
    __m128 yOff_;
    __m128 rowCos_ = _mm_setzero_ps();
    __m128 rowSin_ = _mm_setzero_ps();
};

}  // namespace rastrelle
