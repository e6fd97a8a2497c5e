// The passes of the box filter over a row, at each instruction-set level, with 16-bit column sums:
// the running sums of each byte column over the mask's rows, then the rounded mean of maskWidth
// column sums a pixel apart, summed in 16 or 32 bits. Every level gives the same bytes; the vector levels take 16 or 32 bytes a
// step and leave what is over to the plain one.
#pragma once

#include "ipp_types.h"

#include <cstddef>
#include <cstdint>

namespace kxipp {

// Whether the column sums of a mask of height rows stay within 16 bits: up to 257 rows.
constexpr bool FitsSixteenBitColumns(uint64_t height) { return height * 255 <= UINT16_MAX; }
// Whether the sums of a mask of cells bytes, rounded, stay within 16 bits (up to 256 cells), or
// within 32.
constexpr bool FitsSixteenBitSums(uint64_t cells) { return cells * 255 + cells / 2 <= UINT16_MAX; }
constexpr bool FitsThirtyTwoBitSums(uint64_t cells) { return cells * 255 + cells / 2 <= UINT32_MAX; }

// The rounded mean (sum + half) / cells of a sum of cells bytes, where FitsThirtyTwoBitSums(cells).
// The vector levels take q = (numerator x reciprocal) >> 16 with reciprocal = 2^16 / cells held
// to 16 bits, or >> 32 with 2^32 / cells held to 32 bits: q is the quotient or one less, and one
// more where numerator - q x cells is still cells or more.
struct BoxDivisor {
    explicit BoxDivisor(uint32_t maskCells)
        : cells(maskCells),
          half(maskCells / 2),
          reciprocal16(static_cast<uint16_t>(maskCells == 1 ? UINT16_MAX : 65536 / maskCells)),
          reciprocal32(static_cast<uint32_t>(maskCells == 1 ? UINT32_MAX : (uint64_t{1} << 32) / maskCells)) {}
    uint32_t cells;
    uint32_t half;
    uint16_t reciprocal16;  // where FitsSixteenBitSums(cells)
    uint32_t reciprocal32;
};

struct BoxRows {
    // columns[i] += row[i], i in [0, n).
    void (*addRow)(uint16_t* columns, const Ipp8u* row, std::ptrdiff_t n);
    // columns[i] += entering[i] - leaving[i], i in [0, n).
    void (*slideRow)(uint16_t* columns, const Ipp8u* entering, const Ipp8u* leaving, std::ptrdiff_t n);
    // out[i] = the rounded mean of columns[i + 4 k], k in [0, maskWidth), i in [0, n), for a
    // multiple of 4 pixels' bytes n; columns holds n + 4 (maskWidth - 1) sums. The means take
    // masks of FitsSixteenBitSums, the wide means those of FitsThirtyTwoBitSums.
    void (*means)(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth, const BoxDivisor& divisor);
    void (*wideMeans)(const uint16_t* columns, Ipp8u* out, std::ptrdiff_t n, int maskWidth,
                      const BoxDivisor& divisor);
};

extern const BoxRows kScalarBoxRows;
extern const BoxRows kSse2BoxRows;
extern const BoxRows kAvx2BoxRows;

}  // namespace kxipp
