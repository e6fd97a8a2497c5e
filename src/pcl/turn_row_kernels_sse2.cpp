// The quarter turn's rows in SSE2: tiles of 4 x 4 pixels turned in four lanes.
#include "pcl/turn_row_kernels.h"

#include <emmintrin.h>

namespace rastrelle::turn_rows {

namespace {

inline constexpr int kTile = 4;

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Rows 0..3 of the tile at column x: lines[i] holds the four pixels of output column x + i,
// in the order of the output rows when the source runs forwards, reversed when backwards.
void TurnTile(const uint8_t* source, ptrdiff_t across, bool forwards, uint8_t* out, ptrdiff_t outNext) {
    const uint8_t* first = forwards ? source : source - 4 * (kTile - 1);
    const __m128i c0 = Load(first), c1 = Load(first + across), c2 = Load(first + 2 * across),
                  c3 = Load(first + 3 * across);
    const __m128i t0 = _mm_unpacklo_epi32(c0, c1), t1 = _mm_unpackhi_epi32(c0, c1);
    const __m128i t2 = _mm_unpacklo_epi32(c2, c3), t3 = _mm_unpackhi_epi32(c2, c3);
    const __m128i lines[kTile] = {_mm_unpacklo_epi64(t0, t2), _mm_unpackhi_epi64(t0, t2), _mm_unpacklo_epi64(t1, t3),
                                  _mm_unpackhi_epi64(t1, t3)};
    for (int r = 0; r < kTile; ++r) Store(out + r * outNext, lines[forwards ? r : kTile - 1 - r]);
}

}  // namespace

void TurnRowsSse2(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                  int width, int rows) {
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
        TurnRowsScalar(from + done * across, across, along, to + 4 * done, outNext, width - done, kTile);
    }
    TurnRowsScalar(source + r * along, across, along, out + r * outNext, outNext, width, rows - r);
}

const TurnRowKernels kSse2{TurnRowsSse2};

}  // namespace rastrelle::turn_rows
