// Byte-level steps of the point and mirror effects over whole rows, in scalar, SSE2 and AVX2
// forms that give identical bytes. Patterns are 4-byte little-endian words that repeat from
// the first byte a step is given, so that at 32 bits their low byte falls on blue.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle {

struct PixelRowKernels {
    // Byte i of the n bytes at p becomes (p[i] & byte i % 4 of keep) ^ byte i % 4 of flip.
    void (*maskBytes)(uint8_t* p, size_t n, uint32_t keep, uint32_t flip);
    // Exchanges the n bytes at a with the n bytes at b; the two do not overlap.
    void (*swapBytes)(uint8_t* a, uint8_t* b, size_t n);
    // Exchanges 4-byte pixel i of the count at a with pixel count - 1 - i of the count at b;
    // the two runs do not overlap.
    void (*swapMirrored)(uint8_t* a, uint8_t* b, int count);
};

// The forms for the level in force.
const PixelRowKernels& PickPixelRowKernels();

namespace pixel_rows {

extern const PixelRowKernels kScalar;
extern const PixelRowKernels kSse2;
extern const PixelRowKernels kAvx2;

// The scalar steps, which the vector forms use for the bytes after their last whole vector.
void MaskBytesScalar(uint8_t* p, size_t n, uint32_t keep, uint32_t flip);
void SwapBytesScalar(uint8_t* a, uint8_t* b, size_t n);
void SwapMirroredScalar(uint8_t* a, uint8_t* b, int count);

}  // namespace pixel_rows

}  // namespace rastrelle
