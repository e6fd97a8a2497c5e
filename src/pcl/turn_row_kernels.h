// Rows of a quarter turn of 4-byte pixels, in scalar, SSE2 and AVX2 forms that give identical
// bytes: each output row is a column of the source, so the vector forms turn square tiles in
// their lanes, as many rows at once as a vector holds pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle {

struct TurnRowKernels {
    // Pixel x of output row r, at out + r * outNext + 4 x (r < rows, x < width), becomes the
    // pixel at source + x * across + r * along, along being 4 or -4: output rows follow the
    // source's rows forwards or backwards, output columns go across them.
    void (*turnRows)(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                     int width, int rows);
};

// The forms for the level in force.
const TurnRowKernels& PickTurnRowKernels();

namespace turn_rows {

// Output rows a call of the vector forms turns at once at best.
inline constexpr int kBandRows = 8;

extern const TurnRowKernels kScalar;
extern const TurnRowKernels kSse2;
extern const TurnRowKernels kAvx2;

// The forms, which each use the one below for the rows and columns left after their tiles.
void TurnRowsScalar(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                    int width, int rows);
void TurnRowsSse2(const uint8_t* source, ptrdiff_t across, ptrdiff_t along, uint8_t* out, ptrdiff_t outNext,
                  int width, int rows);

}  // namespace turn_rows

}  // namespace rastrelle
