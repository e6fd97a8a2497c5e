// The AVX2 median row kernels: 32 keys at a time, and the colours of 32-bit rows 8 pixels at a
// time.

// The kernels of median_row_kernels.h take and return vectors wider than the baseline's
// registers; Middle inlines them all, so no call ever passes one.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <kxipp/cpu.h>

#include "core/bgra_layout.h"
#include "pcl/median_row_kernels.h"
#include "pcl/median_rows.h"

#include <cstdint>
#include <immintrin.h>

KXIPP_AVX2_BEGIN

#include <kxipp/lanes_avx2.h>

#include "pcl/median_key_lanes.h"

KXIPP_AVX2_END

namespace rastrelle {

namespace {

KXIPP_AVX2 __m256i LoadBytes(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

// Each pixel whole from its record's pixel, alpha from the framed pixel of the pixel itself,
// which holds the pixel's own alpha: 8 pixels at a time, each record's pixels taken where the
// record is the one.
template <int kSide>
KXIPP_AVX2 void SideColours(const uint8_t* records, int count, const MedianColourRow& row, uint8_t* out) {
    constexpr int kPixels = 8;
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + kPixels <= count; x += kPixels) {
        const __m256i indices = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(records + x)));
        const uint8_t* corner = row.corner + kPixelBytes * x;
        __m256i colours = LoadBytes(corner);
#pragma GCC unroll 25
        for (int k = 1; k < kSide * kSide; ++k)
            colours = _mm256_blendv_epi8(colours, LoadBytes(corner + row.offsets[k]),
                                         _mm256_cmpeq_epi32(indices, _mm256_set1_epi32(k)));
        const __m256i own = LoadBytes(corner + row.centre);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + kPixelBytes * x), _mm256_blendv_epi8(colours, own, alpha));
    }
    MedianColourRow rest = row;
    rest.corner += kPixelBytes * x;
    PlainMedianColours(records + x, count - x, rest, out + kPixelBytes * x);
}

KXIPP_AVX2 void Colours(const uint8_t* records, int count, const MedianColourRow& row, uint8_t* out) {
    if (row.step != kPixelBytes) return PlainMedianColours(records, count, row, out);
    if (row.side == 3) return SideColours<3>(records, count, row, out);
    SideColours<5>(records, count, row, out);
}

// The kernels inlined whole, so that they are compiled for AVX2.
KXIPP_AVX2 __attribute__((flatten)) void Middle(int side, const uint8_t* const* keyRows, int count, uint8_t* sorted,
                                                    uint8_t* record) {
    MiddleForm<KeyLanes<32>>(side, keyRows, count, sorted, record);
}

}  // namespace

const MedianRowForms kMedianAvx2Rows{median_keys::Keys<kxipp::Avx2Lanes>, Colours, Middle};

}  // namespace rastrelle
