// The box blurs of one image into another, by how they frame their source.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

#include "pcl/box_blur_core.h"
#include "pcl/box_frame.h"

namespace rastrelle {

// image (24 or 32 bits) blurred in place with the frame of ExpandImageFrame(copyEdge). False,
// with the image unchanged, when it cannot be framed.
bool FramedBoxBlur(DibImage& image, int size, unsigned int copyEdge, ImageProgress* progress);

// The 32-bit src blurred into dst, which takes src's size at 32 bits first, with a frame of
// white with alpha 0 (FrameInWhite). dst may be src. False when src is not 32-bit, it cannot be
// framed, or dst cannot take the geometry.
bool WhiteFramedBoxBlur(DibImage& dst, const DibImage& src, int size, BoxAlpha alpha);

// The frames of a picture's shadow blur of side n: the picture in wide transparent margins,
// blurred into a smaller frame's size, which is then scaled bilinearly to width x height.
struct ShadowFrames {
    int n = 0;
    BoxFrame large;
    int smallWidth = 0, smallHeight = 0;
    int width = 0, height = 0;
};

// False when a frame or the shadow would be larger than an image can be.
bool MakeShadowFrames(const DibImage& image, int size, ShadowFrames& out);

// The image becomes its blurred shadow (ShadowImplement3). False, with the image unchanged,
// when the frames or the shadow would be larger than an image can be.
bool BlurShadow(DibImage& image, int size);

}  // namespace rastrelle
