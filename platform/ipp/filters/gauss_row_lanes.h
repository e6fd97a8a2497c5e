// The Gauss row passes written once over a vector operations type O (see kxipp/lanes.h): 16-bit
// sums, O::kLanes bytes a step; the bytes after the last whole step take the plain passes.
#pragma once

#include <kxipp/lanes.h>
#include "filters/gauss_rows.h"

#include <cstddef>
#include <cstdint>

namespace kxipp::gauss {

namespace {

template <class O>
void Columns(const Ipp8u* up, const Ipp8u* mid, const Ipp8u* down, uint16_t* sums, std::ptrdiff_t n) {
    constexpr std::ptrdiff_t kHalf = O::kLanes / 2;
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    for (std::ptrdiff_t i = 0; i < bulk; i += O::kLanes) {
        typename O::V a[2], b[2], c[2];
        O::Widened(up + i, a[0], a[1]);
        O::Widened(mid + i, b[0], b[1]);
        O::Widened(down + i, c[0], c[1]);
        for (int h = 0; h < 2; ++h) {
            O::StoreHalves(sums + i + h * kHalf, O::Add16(O::Add16(a[h], c[h]), O::Add16(b[h], b[h])));
        }
    }
    kScalarGaussRows.columns(up + bulk, mid + bulk, down + bulk, sums + bulk, n - bulk);
}

// A register's results of the row pass from sums[0 ..].
template <class O>
typename O::V RowPass(const uint16_t* sums, typename O::V eight) {
    const typename O::V centre = O::LoadHalves(sums);
    const typename O::V sides = O::Add16(O::LoadHalves(sums - 4), O::LoadHalves(sums + 4));
    return O::template HalvesRight<4>(O::Add16(O::Add16(sides, eight), O::Add16(centre, centre)));
}

template <class O>
void Rows(const uint16_t* sums, Ipp8u* out, std::ptrdiff_t n) {
    const typename O::V eight = O::Halves(8);
    const std::ptrdiff_t bulk = n - n % O::kLanes;
    for (std::ptrdiff_t i = 0; i < bulk; i += O::kLanes) {
        O::Store(out + i, O::PackedHalves(RowPass<O>(sums + i, eight), RowPass<O>(sums + i + O::kLanes / 2, eight)));
    }
    kScalarGaussRows.rows(sums + bulk, out + bulk, n - bulk);
}

template <class O>
constexpr GaussRows kLaneRows{Columns<O>, Rows<O>};

}  // namespace

}  // namespace kxipp::gauss
