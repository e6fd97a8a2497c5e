/*
 * Checks the arguments of the public blur calls and runs each as a single box mean, the
 * Gauss-named ones included. One path blurs an image in place inside a frame chosen by copyEdge;
 * the other writes a 32-bit source into a destination inside a white frame. Both turn size into a
 * window side, build the frame with margins from that side, then run the shared core.
 */
#include <rastrelle/pcl_blur.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "pcl/box_blur_members.h"
#include "pcl/box_frame.h"

using namespace rastrelle;

namespace {

inline constexpr int kBoxBitCount = 32;
inline constexpr int kColourBitCount = 24;

// The margins that put the window of output (x, y) at frame (x, y).
struct BoxMargins {
    int before;
    int after;
};

// The two sum to n - 1, the extra columns or rows the core needs: n = 5 gives 2 and 2, n = 4 gives
// 2 and 1.
BoxMargins MarginsOf(int n) { return {n / 2, n - 1 - n / 2}; }

bool HoldsPixels(const DibImage& image, int width, int height) {
    return Is32Bit(image) && ImageWidth(image) == width && ImageHeight(image) == height;
}

}  // namespace

bool rastrelle::FramedBoxBlur(DibImage& image, int size, unsigned int copyEdge, ImageProgress* progress) {
    // Sizes below 2, negative ones included, blur with n = 2.
    const int n = BoxSide(size);
    const BoxMargins margins = MarginsOf(n);
    BoxFrame frame;
    if (!BoxFrame::Expanded(image, copyEdge, margins.before, margins.before, margins.after, margins.after, frame))
        return false;
    // Output may overwrite the source because the top margin, n / 2, is less than n.
    return BoxBlur(frame, n, image, ImageWidth(image), ImageHeight(image), BoxAlpha::kMean, progress);
}

bool rastrelle::WhiteFramedBoxBlur(DibImage& dst, const DibImage& src, int size, BoxAlpha alpha) {
    if (!Is32Bit(src)) return false;
    const int n = BoxSide(size);
    const BoxMargins margins = MarginsOf(n);
    // Taken before dst.Create, since dst may be src.
    const int width = ImageWidth(src);
    const int height = ImageHeight(src);
    BoxFrame frame;
    if (!BoxFrame::InWhite(src, margins.before, margins.before, margins.after, margins.after, frame)) return false;
    if (!dst.Create(width, height, kBoxBitCount) || !HoldsPixels(dst, width, height)) return false;
    return BoxBlur(frame, n, dst, width, height, alpha, nullptr);
}

void ImgBlur_Box(FCObjImage& image, int size, unsigned int copyEdge, ImageProgress* progress) {
    const int bitCount = ImageBitCount(image);
    // Other depths return silently with the image unchanged.
    if (!image.m_pBits || (bitCount != kColourBitCount && bitCount != kBoxBitCount)) return;
    FramedBoxBlur(image, size, copyEdge, progress);
}

void ShadowImplement(FCObjImage& image, int size) {
    if (!Is32Bit(image) || ImageWidth(image) <= 0) return;
    FramedBoxBlur(image, size, 0, nullptr);
}

void GaussImplement(void* dst, void* src, int size) {
    if (!dst || !src) return;
    WhiteFramedBoxBlur(*AsImage(dst), *AsImage(src), size, BoxAlpha::kMean);
}

int GaussBlur(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress*) {
    // Progress is never reported here.
    if (!dst || !src || !param) return 0;
    return WhiteFramedBoxBlur(*dst, *src, param->nValue, BoxAlpha::kMean) ? 1 : 0;
}
