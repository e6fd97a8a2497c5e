// The quarter turn's rows in AVX2: tiles of 8 x 8 pixels turned in eight lanes.
#include <kxipp/cpu.h>

#include "pcl/turn_row_kernels.h"

#include <immintrin.h>

namespace rastrelle::turn_rows {

namespace {

inline constexpr int kTile = 8;

KXIPP_AVX2 __m256i Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

KXIPP_AVX2 void Store(uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// As the SSE2 tile, eight lanes wide: pairs, then quadruples, then halves of the lines.
KXIPP_AVX2 void TurnTile(const uint8_t* source, ptrdiff_t across, bool forwards, uint8_t* out,
                             ptrdiff_t outNext) {
    const uint8_t* first = forwards ? source : source - 4 * (kTile - 1);
    __m256i c[kTile];
    for (int i = 0; i < kTile; ++i) c[i] = Load(first + i * across);
    __m256i t[kTile];
    for (int i = 0; i < kTile; i += 2) {
        t[i] = _mm256_unpacklo_epi32(c[i], c[i + 1]);
        t[i + 1] = _mm256_unpackhi_epi32(c[i], c[i + 1]);
    }
    const __m256i u[kTile] = {_mm256_unpacklo_epi64(t[0], t[2]), _mm256_unpackhi_epi64(t[0], t[2]),
                              _mm256_unpacklo_epi64(t[1], t[3]), _mm256_unpackhi_epi64(t[1], t[3]),
                              _mm256_unpacklo_epi64(t[4], t[6]), _mm256_unpackhi_epi64(t[4], t[6]),
                              _mm256_unpacklo_epi64(t[5], t[7]), _mm256_unpackhi_epi64(t[5], t[7])};
    __m256i lines[kTile];
    for (int i = 0; i < kTile / 2; ++i) {
        lines[i] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x20);
        lines[i + 4] = _mm256_permute2x128_si256(u[i], u[i + 4], 0x31);
    }
    for (int r = 0; r < kTile; ++r) Store(out + r * outNext, lines[forwards ? r : kTile - 1 - r]);
}

KXIPP_AVX2 void TurnRowsAvx2(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out,
                                 ptrdiff_t outNext, int width, int rows) {
    int r = 0;
    for (; r + kTile <= rows; r += kTile) {
        const uint8_t* from = source + r * along;
        uint8_t* to = out + r * outNext;
        // The tiles in the order that reads the source rows upwards in memory.
        const int tiles = width / kTile;
        for (int i = 0; i < tiles; ++i) {
            const int x = (across > 0 ? i : tiles - 1 - i) * kTile;
            TurnTile(from + x * across, across, along > 0, to + 4 * x, outNext);
        }
        const int done = tiles * kTile;
        TurnRowsSse2(from + done * across, across, along, to + 4 * done, outNext, width - done, kTile);
    }
    TurnRowsSse2(source + r * along, across, along, out + r * outNext, outNext, width, rows - r);
}

}  // namespace

const TurnRowKernels kAvx2{TurnRowsAvx2};

}  // namespace rastrelle::turn_rows
