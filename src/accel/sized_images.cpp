/*
 * Re-sizes a caller's destination and locates the rectangle that a border of k pixels leaves
 * inside an image.
 */
#include "accel/sized_images.h"

#include <rastrelle/handles.h>

#include <climits>

namespace rastrelle {

std::optional<Image32> SizeDestination(void* destination, int64_t width, int64_t height) {
    const auto fitsInt = [](int64_t v) { return v >= INT_MIN && v <= INT_MAX; };
    if (!fitsInt(width) || !fitsInt(height)) return std::nullopt;
    DISetContent(destination, static_cast<int>(width), static_cast<int>(height), kImageBitCount);
    const auto image = As32Bit(destination);
    // The geometry is read back because DISetContent's own result is not looked at.
    if (!image || image->width != width || image->height != height) return std::nullopt;
    return image;
}

IppiSize InsetRegion(const Image32& image, int k) {
    const int64_t width = int64_t{image.width} - 2 * int64_t{k};
    const int64_t height = int64_t{image.height} - 2 * int64_t{k};
    // Extreme k saturates instead of wrapping: INT_MIN gives a side of INT_MAX.
    const auto clampInt = [](int64_t v) { return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); };
    return {clampInt(width), clampInt(height)};
}

Ipp8u* InsetStart(const Image32& image, int k, IppiSize region) {
    if (region.width <= 0 || region.height <= 0) return image.bits;
    // Row k and column k in one product: pitch 40 and k = 2 give 88 bytes.
    return image.bits + (std::ptrdiff_t(image.pitch) + 4) * k;
}

}  // namespace rastrelle
