// The median filter's vector row kernels for windows of 3 and 5, written once over a lane count
// with the compiler's vector types: 16 keys at a time for SSE2, 32 for AVX2, whose form inlines
// them whole into a function compiled for AVX2. All here is file-local, so no instantiation is
// shared between files compiled for different processors. The sorting networks are those of
// the IPP layer's median filters.
#pragma once

#include "filters/median_kernels.h"
#include "pcl/median_rows.h"
#include "pcl/median_window.h"

#include <cstring>

namespace rastrelle {

namespace {

// Keys, kBytes at a time, with what the sorting networks of the IPP layer's median take, and
// small counts in signed lanes.
template <int kBytes>
struct KeyLanes {
    typedef uint8_t V __attribute__((vector_size(kBytes)));
    typedef int8_t Counts __attribute__((vector_size(kBytes)));
    static constexpr std::ptrdiff_t kLanes = kBytes;
    static V Load(const uint8_t* p) {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void Store(uint8_t* p, V v) { std::memcpy(p, &v, sizeof v); }
    static V Min(V a, V b) { return a < b ? a : b; }
    static V Max(V a, V b) { return a < b ? b : a; }
    static Counts Splat(int count) { return Counts{} + static_cast<int8_t>(count); }
};

// run(begin) for each step of kLanes over [0, n), the last one moved back to end at n; the
// kernels read only what they do not write, so a lane done twice gets the same value.
template <class O, typename Run>
void Steps(std::ptrdiff_t n, Run&& run) {
    std::ptrdiff_t begin = 0;
    for (; begin + O::kLanes <= n; begin += O::kLanes) run(begin);
    if (begin < n) run(n - O::kLanes);
}

// The middle key of the windows at x .. x + kLanes - 1, from their sorted columns.
template <class O, int kSide>
typename O::V MiddleKey(uint8_t* const* sorted, std::ptrdiff_t x) {
    using V = typename O::V;
    if constexpr (kSide == 3) {
        const auto at = [&](int r, int c) { return O::Load(sorted[r] + x + c); };
        const V lows = O::Max(O::Max(at(0, 0), at(0, 1)), at(0, 2));
        const V highs = O::Min(O::Min(at(2, 0), at(2, 1)), at(2, 2));
        return kxipp::median::Median3<O>(lows, kxipp::median::Median3<O>(at(1, 0), at(1, 1), at(1, 2)), highs);
    } else {
        static_assert(kSide == 5);
        V s[5][5];
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) s[r][c] = O::Load(sorted[r] + x + c);
        return kxipp::median::Median25OfSortedColumns<O>(s);
    }
}

// The middle records of the windows at x .. x + kLanes - 1. With a keys at or above the middle
// key, the middle record is the one of that key that has a - (count - count / 2) records of
// that key before it in scan order; so the records at or after it are those with more records
// of that key up to themselves, and its index is the count of the others. (The comparisons
// give -1 where they hold.)
template <class O, int kSide>
void MiddleRecords(const uint8_t* const* keyRows, uint8_t* const* sorted, uint8_t* record, std::ptrdiff_t x) {
    using V = typename O::V;
    using Counts = typename O::Counts;
    constexpr int kCount = kSide * kSide;
    const V middle = MiddleKey<O, kSide>(sorted, x);
    Counts atOrAbove = Counts{};
#pragma GCC unroll 5
    for (int j = 0; j < kSide; ++j)
#pragma GCC unroll 5
        for (int i = 0; i < kSide; ++i) {
            const V key = O::Load(keyRows[j] + x + i);
            atOrAbove -= reinterpret_cast<Counts>(O::Max(key, middle) == key);
        }
    const Counts rank = atOrAbove - O::Splat(kCount - kCount / 2);
    Counts seen = Counts{};
    Counts atOrAfter = Counts{};
#pragma GCC unroll 5
    for (int j = 0; j < kSide; ++j)
#pragma GCC unroll 5
        for (int i = 0; i < kSide; ++i) {
            seen -= reinterpret_cast<Counts>(O::Load(keyRows[j] + x + i) == middle);
            atOrAfter -= seen > rank;
        }
    O::Store(record + x, reinterpret_cast<V>(O::Splat(kCount) - atOrAfter));
}

template <class O, int kSide>
void MiddleRow(const uint8_t* const* keyRows, int count, uint8_t* scratch, uint8_t* record) {
    const std::ptrdiff_t span = count + kSide - 1;
    uint8_t* sorted[kSide];
    for (int r = 0; r < kSide; ++r) sorted[r] = scratch + r * span;
    Steps<O>(span, [&](std::ptrdiff_t begin) {
        kxipp::median::SortColumns<O, kSide>(keyRows, sorted, begin, begin + O::kLanes);
    });
    Steps<O>(count, [&](std::ptrdiff_t x) { MiddleRecords<O, kSide>(keyRows, sorted, record, x); });
}

// Rows narrower than a vector go the plain way.
template <class O>
void MiddleForm(int side, const uint8_t* const* keyRows, int count, uint8_t* sorted, uint8_t* record) {
    if (count < O::kLanes) return kMedianPlainRows.middle(side, keyRows, count, sorted, record);
    if (side == 3) return MiddleRow<O, 3>(keyRows, count, sorted, record);
    MiddleRow<O, 5>(keyRows, count, sorted, record);
}

}  // namespace

}  // namespace rastrelle
