// Limits a result to a byte: 255 or more gives 255, 0 or less gives 0.
#pragma once

#include <cstdint>

namespace rastrelle {

inline constexpr uint8_t ClampByte(int64_t value) {
    return value >= 255 ? 255 : value <= 0 ? 0 : static_cast<uint8_t>(value);
}

}  // namespace rastrelle
