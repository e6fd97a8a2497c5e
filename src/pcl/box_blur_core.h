// The sliding-window box blur shared by the box-blur family: every member describes the frame
// of its source, so that each output pixel's window lies inside it, then runs this core.
#pragma once

#include <rastrelle/dib_image.h>
#include <rastrelle/pcl_image.h>

#include <cstdint>
#include <functional>

namespace rastrelle {

class BoxFrame;

// What the alpha byte of a 32-bit output pixel becomes, from A = sum of weights / (n * n).
enum class BoxAlpha {
    kMean,        // A
    kShadowRamp,  // 0 below 128, else 2 * A - 256: the upper half stretched over the whole range
};

// The window side of a box blur of the given size.
int BoxSide(int size);

// Writes the top-left width x height pixels of out (24 or 32 bits; alpha is written at 32
// only): pixel (x, y) is the mean of the n x n window of the frame whose top-left pixel is
// (x, y), each pixel weighted by its alpha in a 32-bit frame and by 255 in a 24-bit one;
// colours are 0 where the weights sum to 0. The frame holds width + n - 1 columns and
// height + n - 1 rows. out may hold the frame's picture when the frame's top margin is less
// than n: each picture row is read before the output row of its index is written. Progress
// after each row of height. False, with nothing written, when the working rows cannot be had.
bool BoxBlur(const BoxFrame& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
             ImageProgress* progress);

// Receives output row y of BoxWeightMeans: width bytes, valid during the call.
using WeightRow = std::function<void(int y, const uint8_t* means)>;

// The weights alone: what BoxBlur would write as the alpha (kMean) of width x height pixels,
// handed over row by row from the top instead of written. False, with nothing handed over,
// when the working rows cannot be had.
bool BoxWeightMeans(const BoxFrame& frame, int n, int width, int height, const WeightRow& row);

}  // namespace rastrelle
