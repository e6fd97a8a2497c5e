// The source check every identifier of the filter dispatch starts with.
#pragma once

#include <rastrelle/dib_image.h>

#include "core/pixel_access.h"

namespace rastrelle {

inline constexpr int kMinFilterBitCount = 24;

// Whether src is an image with a header and at least 24 bits per pixel.
inline bool IsFilterSource(const DibImage* src) {
    return src && src->m_pInfo && ImageBitCount(*src) >= kMinFilterBitCount;
}

}  // namespace rastrelle
