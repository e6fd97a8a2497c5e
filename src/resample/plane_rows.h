// Row addressing and the common refusals of the resampling kernels.
#pragma once

#include <rastrelle/resample.h>

#include <cstddef>
#include <cstdint>

namespace rastrelle::resample {

// Stored row of each picture row of a descriptor's buffer: bitmaps keep the bottom row first,
// planes the top row.
class PlaneRows {
public:
    static PlaneRows BottomUp(const IMG_PARAM& p) { return {p.pBits, p.nPitch, int64_t{p.nHeight} - 1, -1}; }
    static PlaneRows TopDown(const IMG_PARAM& p) { return {p.pBits, p.nPitch, 0, 1}; }

    uint8_t* Row(int64_t y) const { return bits_ + static_cast<ptrdiff_t>((first_ + direction_ * y) * pitch_); }

private:
    PlaneRows(uint8_t* bits, int pitch, int64_t first, int64_t direction)
        : bits_(bits), pitch_(pitch), first_(first), direction_(direction) {}

    uint8_t* bits_;
    int64_t pitch_;
    int64_t first_;
    int64_t direction_;
};

// A buffer, a region origin that is not negative, and a region whose end stays a 32-bit
// coordinate (no image can hold one that does not).
inline bool RegionAddressable(const IMG_PARAM& p) {
    return p.pBits && p.nRoiX >= 0 && p.nRoiY >= 0 && int64_t{p.nRoiX} + p.nRoiWidth <= INT32_MAX &&
           int64_t{p.nRoiY} + p.nRoiHeight <= INT32_MAX;
}

inline bool SourceRegionUsable(const IMG_PARAM& src) {
    return RegionAddressable(src) && src.nRoiWidth >= 1 && src.nRoiHeight >= 1;
}

// The refusals every bitmap kernel shares: a destination region of at least 2 x 2 (a single
// pixel has no step) and a source region of at least one pixel.
inline bool BitmapRegionsUsable(const IMG_PARAM& src, const IMG_PARAM& dst) {
    return SourceRegionUsable(src) && RegionAddressable(dst) && dst.nRoiWidth >= 2 && dst.nRoiHeight >= 2;
}

// The refusals of the plane kernels: a destination width or height of exactly 1 has no step;
// smaller sizes are served (as nothing, or as rows of fill).
inline bool PlaneRegionsUsable(const IMG_PARAM& src, const IMG_PARAM& dst) {
    return SourceRegionUsable(src) && RegionAddressable(dst) && dst.nRoiWidth != 1 && dst.nRoiHeight != 1;
}

}  // namespace rastrelle::resample
