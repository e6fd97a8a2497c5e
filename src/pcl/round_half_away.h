// Rounds half away from zero, through the checked conversion.
#pragma once

#include "core/float_to_int.h"

namespace rastrelle {

inline int RoundHalfAway(double x) { return x >= 0 ? TruncToInt(x + 0.5) : TruncToInt(x - 0.5); }

}  // namespace rastrelle
