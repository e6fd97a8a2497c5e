// Where each pixel of a turned image comes from: the destination's size and the mapping of
// destination pixels onto source positions, in the single-precision arithmetic that fixes
// every rotation result.
#pragma once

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

// Source positions of the destination pixels, row by row: per-column products are taken once
// and per-row products once per row, with the same rounding as forming each product in place.
class RotationMap {
public:
    explicit RotationMap(const RotationFrame& frame);

    void SetRow(int r) {
        rowCos_ = static_cast<float>(r) * frame_.cosA;
        rowSin_ = static_cast<float>(r) * frame_.sinA;
    }
    float X(int col) const { return (colCos_[col] + rowSin_) + frame_.xOff; }
    float Y(int col) const { return (rowCos_ - colSin_[col]) + frame_.yOff; }

private:
    RotationFrame frame_;
    std::vector<float> colCos_;
    std::vector<float> colSin_;
    float rowCos_ = 0;
    float rowSin_ = 0;
};

}  // namespace rastrelle
