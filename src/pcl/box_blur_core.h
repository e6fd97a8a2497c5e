// The sliding-window box blur shared by the box-blur family: every member frames its source
// so that each output pixel's window lies inside the frame, then runs this core.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

namespace rastrelle {

// What the alpha byte of a 32-bit output pixel becomes, from A = sum of weights / (n * n).
enum class BoxAlpha {
    kMean,        // A
    kShadowRamp,  // 0 below 128, else 2 * A - 256: the upper half stretched over the whole range
};

// The window side of a box blur of the given size.
int BoxSide(int size);

// Whether frame holds width + n - 1 columns and height + n - 1 rows of pixels.
bool FrameCovers(const DibImage& frame, int n, int width, int height);

// Writes the top-left width x height pixels of out: pixel (x, y) is the mean of the n x n
// window of frame whose top-left pixel is (x, y), each pixel weighted by its alpha at 32 bits
// and by 255 at 24 bits; colours are 0 where the weights sum to 0. frame and out have the
// same bit count, 24 or 32 (alpha is written at 32 only), and frame covers the output
// (FrameCovers). Progress after each row of height.
void BoxBlur(const DibImage& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
             ImageProgress* progress);

}  // namespace rastrelle
