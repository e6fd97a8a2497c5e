// The plain C++ box row passes: the vector levels' row tails.
#include "filters/box_rows.h"

namespace kxipp {

namespace {

constexpr int kPixel = 4;

void AddRow(uint16_t* columns, const Ipp8u* row, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) columns[i] = static_cast<uint16_t>(columns[i] + row[i]);
}

void SlideRow(uint16_t* columns, const Ipp8u* entering, const Ipp8u* leaving, std::ptrdiff_t n) {
    for (std::ptrdiff_t i = 0; i < n; ++i) columns[i] = static_cast<uint16_t>(columns[i] + entering[i] - leaving[i]);
}

// The window of each channel starts as the sum of its first pixel's columns and then moves right,
// in 32 bits for masks of either width of sums.
void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    const std::ptrdiff_t reach = std::ptrdiff_t(kPixel) * maskWidth;
    uint32_t windows[kPixel] = {};
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        uint32_t& window = windows[i % kPixel];
        if (i < kPixel) {
            for (int k = 0; k < maskWidth; ++k) window += columns[i + std::ptrdiff_t(kPixel) * k];
        } else {
            window += columns[i - kPixel + reach] - uint32_t{columns[i - kPixel]};
        }
        out[i] = static_cast<Ipp8u>((window + divisor.half) / divisor.cells);
    }
}

}  // namespace

const BoxRows kScalarBoxRows{AddRow, SlideRow, Means, Means};

}  // namespace kxipp
