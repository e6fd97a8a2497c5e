// How the pixel-processing library reaches the images it is given. Images made by the handle
// interface are DibImages, not FCObjImages, so library code never calls an FCObjImage member
// on an image it received: it converts FCObjImage pointers to DibImage (always sound) and
// works through the DibImage helpers below.
#pragma once

#include <rastrelle/pcl_image.h>

#include "core/pixel_access.h"

#include <cstdint>

namespace rastrelle {

// The one place where a DibImage is handed on as an FCObjImage: FCObjImage adds no data,
// and the callee only converts it back.
inline FCObjImage* AsObjImage(DibImage* image) { return reinterpret_cast<FCObjImage*>(image); }

// FCObjImage::GetBits(x, y) for any DibImage.
inline uint8_t* PixelAddress(const DibImage& image, int x, int y) {
    return RowFromTop(image, y) + (ImageBitCount(image) * x) / 8;
}

// FCObjImage::ExpandFrame for any DibImage.
void ExpandImageFrame(DibImage& image, unsigned int copyEdge, int left, int top, int right, int bottom);

// FCObjImage::GetAlphaChannel for any DibImage.
void CopyAlphaChannel(const DibImage& image, DibImage* alpha);

}  // namespace rastrelle
