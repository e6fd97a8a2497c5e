#include <rastrelle/fills_blits.h>
#include <rastrelle/pcl_image.h>
#include <rastrelle/resize_wrappers.h>

#include "core/pixel_access.h"
#include "core/resize_through_32.h"
#include "pcl/box_frame.h"
#include "pcl/image_view.h"
#include "pcl/take_blocks_back.h"

using namespace rastrelle;

namespace {

inline constexpr int kColourBitCount = 24;
inline constexpr int kWholeSource = -1;

// The whole image becomes a nearest-neighbour stretch of the picture; a 24-bit picture is
// stretched through 32 bits and gets the margins a 32-bit one would.
void StretchOver(DibImage& image, DibImage& picture) {
    if (ImageBitCount(picture) == kColourBitCount)
        ResizeThrough32(&image, &picture, INTERP_NEAREST);
    else
        DIImageResize(&image, &picture, INTERP_NEAREST);
}

}  // namespace

void FCObjImage::ExpandFrame(unsigned int copyEdge, int left, int top, int right, int bottom) {
    ExpandImageFrame(*this, copyEdge, left, top, right, bottom);
}

void rastrelle::ExpandImageFrame(DibImage& image, unsigned int copyEdge, int left, int top, int right, int bottom) {
    DibImage picture;
    if (!picture.CopyFrom(image)) return;
    int width, height;
    if (!Enlarged(ImageWidth(picture), left, right, width) || !Enlarged(ImageHeight(picture), top, bottom, height))
        return;
    if (!image.Create(width, height, ImageBitCount(picture))) {
        TakeBlocksBack(image, picture);
        return;
    }
    // Colour images with margins are written row by row from the picture; other depths and
    // negative margins go through the stretch and the blit.
    BoxFrame frame;
    if (BoxFrame::Expanded(picture, copyEdge, left, top, right, bottom, frame) && ImageWidth(image) == width &&
        ImageHeight(image) == height && image.m_pBits) {
        for (int y = 0; y < height; ++y) frame.BuildPictureRow(y, RowFromTop(image, y));
        return;
    }
    if (copyEdge) StretchOver(image, picture);
    DIBltImage(&image, &picture, left, top, kWholeSource, kWholeSource, 0, 0);
}
