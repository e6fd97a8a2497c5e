// Conversions of floating-point values to int with the x86 semantics of a truncating
// conversion: a NaN or a value outside the int range gives INT_MIN, never undefined behaviour.
#pragma once

#include <climits>
#include <cmath>

namespace rastrelle {

// Truncates toward zero, as a C cast does for values in range.
inline int TruncToInt(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT_MIN;
    return static_cast<int>(value);
}

inline int TruncToInt(float value) { return TruncToInt(static_cast<double>(value)); }

}  // namespace rastrelle
