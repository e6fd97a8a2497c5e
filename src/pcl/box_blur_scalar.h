// The box blur's row steps one column and one pixel at a time: the reference the vector
// forms are held to, their tails, and with 64-bit sums the path of windows too wide for 32.
#pragma once

#include "core/bgra_layout.h"
#include "pcl/box_blur_core.h"

#include <cstdint>

namespace rastrelle::box_rows {

inline constexpr int kLanes = 4;  // blue, green, red, weight
inline constexpr int kRampStart = 128;

template <class Sum>
void UpdateColumnsScalar(Sum* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    for (int c = 0; c < count; ++c, sums += kLanes, enter += kPixelBytes, leave += kPixelBytes) {
        const int in = enter[kAlphaByte];
        const int out = leave[kAlphaByte];
        for (int k = 0; k < kColourBytes; ++k) sums[k] += Sum{enter[k]} * in - Sum{leave[k]} * out;
        sums[kAlphaByte] += in - out;
    }
}

template <class Sum>
void WritePixelScalar(const Sum* window, Sum area, BoxAlpha alpha, uint8_t* out) {
    const Sum weight = window[kAlphaByte];
    for (int k = 0; k < kColourBytes; ++k) out[k] = weight == 0 ? 0 : static_cast<uint8_t>(window[k] / weight);
    const Sum mean = weight / area;
    if (alpha == BoxAlpha::kMean)
        out[kAlphaByte] = static_cast<uint8_t>(mean);
    else
        out[kAlphaByte] = static_cast<uint8_t>(mean < kRampStart ? 0 : 2 * mean - 256);
}

// sums[-1 .. ] holds the leading zero column: the window of pixel x gains column x + n - 1
// and loses column x - 1.
template <class Sum>
void WriteRowScalar(const Sum* sums, int n, int width, BoxAlpha alpha, uint8_t* out) {
    Sum window[kLanes] = {};
    for (int c = 0; c < n - 1; ++c)
        for (int k = 0; k < kLanes; ++k) window[k] += sums[c * kLanes + k];
    const Sum area = Sum{n} * n;
    for (int x = 0; x < width; ++x) {
        for (int k = 0; k < kLanes; ++k) window[k] += sums[(x + n - 1) * kLanes + k] - sums[(x - 1) * kLanes + k];
        WritePixelScalar(window, area, alpha, out + x * kPixelBytes);
    }
}

// The weights alone: one sum per column.
template <class Sum>
void UpdateWeightsScalar(Sum* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    for (int c = 0; c < count; ++c) sums[c] += Sum{enter[c * kPixelBytes + kAlphaByte]} - leave[c * kPixelBytes + kAlphaByte];
}

// Each pixel's weight sum over its window divided by n * n; sums[-1] is the zero column.
template <class Sum>
void WriteMeansScalar(const Sum* sums, int n, int width, uint8_t* out) {
    Sum window = 0;
    for (int c = 0; c < n - 1; ++c) window += sums[c];
    const Sum area = Sum{n} * n;
    for (int x = 0; x < width; ++x) {
        window += sums[x + n - 1] - sums[x - 1];
        out[x] = static_cast<uint8_t>(window / area);
    }
}

}  // namespace rastrelle::box_rows
