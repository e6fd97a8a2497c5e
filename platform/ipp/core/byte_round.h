// Rounding of a real value into a byte, shared by the colour primitives.
#pragma once

#include "ipp_types.h"

#include <cmath>

namespace kxipp {

// The value rounded to nearest, ties to even, and saturated to 0..255; NaN gives 0.
inline Ipp8u RoundToByte(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded > 0.0)) return 0;
    return rounded >= 255.0 ? Ipp8u{255} : static_cast<Ipp8u>(rounded);
}

}  // namespace kxipp
