// The byte picks of erosion and dilation.
#pragma once

#include "ipp_types.h"

#include <algorithm>

namespace kxipp {

struct Minimum {
    Ipp8u operator()(Ipp8u a, Ipp8u b) const { return std::min(a, b); }
};
struct Maximum {
    Ipp8u operator()(Ipp8u a, Ipp8u b) const { return std::max(a, b); }
};

}  // namespace kxipp
