// An alpha scaled by a percentage, the step every percentage blend starts with.
#pragma once

#include <algorithm>

namespace rastrelle {

inline constexpr int kPercentFull = 100;

// alpha x percent / 100, truncating. Percentages outside 0 to 100 are taken as the nearer
// end, which keeps every blend's result inside the byte range.
inline int ScaleAlpha(int alpha, int percent) { return alpha * std::clamp(percent, 0, kPercentFull) / kPercentFull; }

}  // namespace rastrelle
