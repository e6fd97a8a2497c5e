// Limiting a value to a range in the order the effects give: first the upper limit, then the
// lower, so that a lower limit above the upper wins, and a value that is not a number stays.
#pragma once

namespace rastrelle {

template <typename T>
constexpr T LimitUpperFirst(T value, T low, T high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

}  // namespace rastrelle
