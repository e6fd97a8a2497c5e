// The box row passes written once over a vector operations type O (see kxipp/lanes.h): a row of
// 16-bit column sums holds O::kLanes / 8 pixels' sums a register, or O::kLanes / 16 pixels' in
// 32-bit words; the bytes after the last whole step take the plain passes.
#pragma once

#include <kxipp/lanes.h>
#include "filters/box_rows.h"

#include <cstddef>
#include <cstdint>

namespace kxipp::box {

namespace {

constexpr std::ptrdiff_t kPixel = 4;

template <class O>
void AddRow(uint16_t* columns, const Ipp8u* row, std::ptrdiff_t n) {
    constexpr std::ptrdiff_t kHalf = O::kLanes / 2;
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    for (std::ptrdiff_t i = 0; i < bulk; i += O::kLanes) {
        typename O::V low, high;
        O::Widened(row + i, low, high);
        O::StoreHalves(columns + i, O::Add16(O::LoadHalves(columns + i), low));
        O::StoreHalves(columns + i + kHalf, O::Add16(O::LoadHalves(columns + i + kHalf), high));
    }
    kScalarBoxRows.addRow(columns + bulk, row + bulk, n - bulk);
}

template <class O>
void SlideRow(uint16_t* columns, const Ipp8u* entering, const Ipp8u* leaving, std::ptrdiff_t n) {
    constexpr std::ptrdiff_t kHalf = O::kLanes / 2;
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    for (std::ptrdiff_t i = 0; i < bulk; i += O::kLanes) {
        typename O::V inLow, inHigh, outLow, outHigh;
        O::Widened(entering + i, inLow, inHigh);
        O::Widened(leaving + i, outLow, outHigh);
        O::StoreHalves(columns + i, O::Add16(O::LoadHalves(columns + i), O::Sub16(inLow, outLow)));
        O::StoreHalves(columns + i + kHalf, O::Add16(O::LoadHalves(columns + i + kHalf), O::Sub16(inHigh, outHigh)));
    }
    kScalarBoxRows.slideRow(columns + bulk, entering + bulk, leaving + bulk, n - bulk);
}

// The rounded means of 16-bit sums. Remainders stay below 2 cells, within the signed compare's range.
template <class O>
struct Divide {
    using V = typename O::V;
    V half, cells, cellsLess1, reciprocal;
    explicit Divide(const BoxDivisor& d)
        : half(O::Halves(static_cast<uint16_t>(d.half))),
          cells(O::Halves(static_cast<uint16_t>(d.cells))),
          cellsLess1(O::Halves(static_cast<uint16_t>(d.cells - 1))),
          reciprocal(O::Halves(d.reciprocal16)) {}
    V operator()(V sums) const {
        const V numerator = O::Add16(sums, half);
        const V q = O::MulHigh16(numerator, reciprocal);
        const V remainder = O::Sub16(numerator, O::MulLow16(q, cells));
        return O::Sub16(q, O::HalvesAbove(remainder, cellsLess1));
    }
};

// The sums of the maskWidth pixels from columns.
template <class O>
typename O::V Summed(const uint16_t* columns, int maskWidth) {
    typename O::V window = O::LoadHalves(columns);
    for (int k = 1; k < maskWidth; ++k) window = O::Add16(window, O::LoadHalves(columns + kPixel * k));
    return window;
}

// The column sums of a register's pixels from p, and of each of the pixels after them.
template <class O>
typename O::V Pixels(const uint16_t* p) {
    typename O::V sums = O::LoadHalves(p);
    for (std::ptrdiff_t k = 1; k < O::kLanes / 8; ++k) sums = O::Add16(sums, O::LoadHalves(p + kPixel * k));
    return sums;
}

// The windows of a register's sums move right a register's pixels at a time: they gain the pixels
// after them and lose their first ones.
template <class O>
void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    constexpr std::ptrdiff_t kHalf = O::kLanes / 2;
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    if (bulk > 0) {
        const Divide<O> divide(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        typename O::V window = Summed<O>(columns, maskWidth);
        for (std::ptrdiff_t i = 0;; i += O::kLanes) {
            const typename O::V next =
                O::Sub16(O::Add16(window, Pixels<O>(columns + i + reach)), Pixels<O>(columns + i));
            O::Store(out + i, O::PackedHalves(divide(window), divide(next)));
            if (i + O::kLanes == bulk) break;
            window = O::Sub16(O::Add16(next, Pixels<O>(columns + i + kHalf + reach)), Pixels<O>(columns + i + kHalf));
        }
    }
    kScalarBoxRows.means(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

// The rounded means of sums in 32-bit words, as Divide.
template <class O>
struct WideDivide {
    using V = typename O::V;
    V half, cells, cellsLess1, reciprocal;
    explicit WideDivide(const BoxDivisor& d)
        : half(O::Words(d.half)),
          cells(O::Words(d.cells)),
          cellsLess1(O::Words(d.cells - 1)),
          reciprocal(O::Words(d.reciprocal32)) {}
    V operator()(V sums) const {
        const V numerator = O::Add32(sums, half);
        const V q = O::MulHigh32(numerator, reciprocal);
        const V remainder = O::Sub32(numerator, O::MulLow32(q, cells));
        return O::Sub32(q, O::WordsAbove(remainder, cellsLess1));
    }
};

// The column sums of a register's pixels from p in 32-bit words, and of each of the pixels after them.
template <class O>
typename O::V WidePixels(const uint16_t* p) {
    typename O::V sums = O::WidenedHalves(p);
    for (std::ptrdiff_t k = 1; k < O::kLanes / 16; ++k) sums = O::Add32(sums, O::WidenedHalves(p + kPixel * k));
    return sums;
}

// The windows of a register's sums in 32-bit words move right its pixels at a time; four registers
// of quotients make a step.
template <class O>
void WideMeans(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    constexpr std::ptrdiff_t kMove = O::kLanes / 4;  // sums a register's windows move by
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    if (bulk > 0) {
        const WideDivide<O> divide(divisor);
        const std::ptrdiff_t reach = kPixel * maskWidth;
        typename O::V window = O::WidenedHalves(columns);
        for (int k = 1; k < maskWidth; ++k) window = O::Add32(window, O::WidenedHalves(columns + kPixel * k));
        for (std::ptrdiff_t i = 0;; i += O::kLanes) {
            typename O::V q[4];
            for (int r = 0; r < 4; ++r) {
                if (r > 0) {
                    const uint16_t* leaving = columns + i + kMove * (r - 1);
                    window = O::Sub32(O::Add32(window, WidePixels<O>(leaving + reach)), WidePixels<O>(leaving));
                }
                q[r] = divide(window);
            }
            O::Store(out + i, O::PackedWords(q[0], q[1], q[2], q[3]));
            if (i + O::kLanes == bulk) break;
            const uint16_t* leaving = columns + i + 3 * kMove;
            window = O::Sub32(O::Add32(window, WidePixels<O>(leaving + reach)), WidePixels<O>(leaving));
        }
    }
    kScalarBoxRows.wideMeans(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

template <class O>
constexpr BoxRows kLaneRows{AddRow<O>, SlideRow<O>, Means<O>, WideMeans<O>};

}  // namespace

}  // namespace kxipp::box
