// Destinations that an operation re-sizes itself, and the regions inset in them.
#pragma once

#include "accel/accel_images.h"

#include <cstdint>
#include <optional>

namespace rastrelle {

// Whether outer is at least as wide and as high as inner, so that it holds inner's whole region.
inline bool HoldsRegionOf(const Image32& outer, const Image32& inner) {
    return outer.width >= inner.width && outer.height >= inner.height;
}

// Gives the destination w x h pixels at 32 bits; its image when it now has exactly that geometry
// (a host's image may refuse new geometry and keep its own), nullopt otherwise. Sides outside
// the int range are never given.
std::optional<Image32> SizeDestination(void* destination, int64_t width, int64_t height);

// The pixel (k, k) of an image, where a region inset by k starts; the start of the pixel block
// when the region is empty (IPP refuses an empty region before it reads), so no address outside
// the block is ever formed.
Ipp8u* InsetStart(const Image32& image, int k, IppiSize region);

// The region of an image inset by k on every side.
IppiSize InsetRegion(const Image32& image, int k);

}  // namespace rastrelle
