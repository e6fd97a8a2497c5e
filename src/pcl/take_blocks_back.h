// Undoing a re-creation that emptied an image.
#pragma once

#include <rastrelle/dib_image.h>

#include <utility>

namespace rastrelle {

// Puts back the blocks of an image whose Create emptied it, taking them from saved, a copy
// of the image as it was; an image that still has blocks is left alone.
inline void TakeBlocksBack(DibImage& image, DibImage& saved) {
    if (image.m_pInfo) return;
    std::swap(image.m_pBits, saved.m_pBits);
    std::swap(image.m_pInfo, saved.m_pInfo);
    std::swap(image.m_nPitch, saved.m_nPitch);
}

}  // namespace rastrelle
