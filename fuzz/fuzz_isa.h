// The instruction-set level a fuzzer's input runs at, so that the scalar and SSE2 forms meet the
// same inputs as the processor's own: the input's last byte picks it, and a last byte of 0 (as
// most seeds end) leaves the processor's level. The byte is read again as part of the input.
#pragma once

#include <kxipp/cpu.h>

#include <cstddef>
#include <cstdint>

inline void CapIsaByLastByte(const uint8_t* data, size_t size) {
    constexpr kxipp::Isa kLevels[] = {kxipp::Isa::Avx2, kxipp::Isa::Sse2, kxipp::Isa::Scalar};
    kxipp::CapIsa(kLevels[size == 0 ? 0 : data[size - 1] % 3]);
}
