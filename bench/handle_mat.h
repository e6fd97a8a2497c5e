// OpenCV's view of a 32-bit handle image: the image's own bytes, rows in storage order, so that a
// peer reads and writes what the library does.
#pragma once

#include <rastrelle/handles.h>

#include <opencv2/core.hpp>

#include <cstddef>

inline cv::Mat AsMat(void* image) {
    return cv::Mat(DIGetHeight(image), DIGetWidth(image), CV_8UC4, DIGetBits(image),
                   static_cast<size_t>(DIGetPitch(image)));
}
