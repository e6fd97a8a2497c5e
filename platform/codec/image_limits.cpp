/*
 * Tests a size against the 32-bit DIB limits, refusing values that would not survive narrowing to
 * int.
 */
#include "codec.h"

#include "core/dib_geometry.h"

#include <cstdint>

namespace kxcodec {

bool FitsImageLimits(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
    return rastrelle::DibGeometryFits(static_cast<int>(width), static_cast<int>(height), 32);
}

}  // namespace kxcodec
