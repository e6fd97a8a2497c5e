// The AVX2 box row passes, 32 bytes a step; windows of few columns are summed afresh.
#include <kxipp/cpu.h>

#include "filters/box_rows.h"
#include "ipp_types.h"

#include <cstddef>
#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>
#include "filters/box_row_lanes.h"

namespace kxipp {

namespace {

// Up to this many columns, summing sixteen windows afresh from their columns is faster than moving
// them (as measured on 3840 x 2160 frames): the loads cost less than the moving window's adds.
constexpr int kWidestSummed = 12;

void Means(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor) {
    if (maskWidth > kWidestSummed) return box::Means<Avx2Lanes>(columns, out, n, maskWidth, divisor);
    const std::ptrdiff_t bulk = n - n % Avx2Lanes::kLanes;
    const box::Divide<Avx2Lanes> divide(divisor);
    for (std::ptrdiff_t i = 0; i < bulk; i += Avx2Lanes::kLanes) {
        const __m256i first = box::Summed<Avx2Lanes>(columns + i, maskWidth);
        const __m256i second = box::Summed<Avx2Lanes>(columns + i + Avx2Lanes::kLanes / 2, maskWidth);
        Avx2Lanes::Store(out + i, Avx2Lanes::PackedHalves(divide(first), divide(second)));
    }
    kScalarBoxRows.means(columns + bulk, out + bulk, n - bulk, maskWidth, divisor);
}

}  // namespace

const BoxRows kAvx2BoxRows{box::AddRow<Avx2Lanes>, box::SlideRow<Avx2Lanes>, Means, box::WideMeans<Avx2Lanes>};

}  // namespace kxipp

KXIPP_AVX2_END
