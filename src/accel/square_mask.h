// The square mask of a radius r: (2r + 1) x (2r + 1), anchored at its centre (r, r).
#pragma once

#include <ipp_types.h>

namespace rastrelle {

struct SquareMask {
    explicit SquareMask(int r) : size{2 * r + 1, 2 * r + 1}, anchor{r, r} {}

    IppiSize size;
    IppiPoint anchor;
};

}  // namespace rastrelle
