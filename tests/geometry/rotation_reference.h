// The rotation computed literally, step by step and pixel by pixel, without any of the
// library's hoisting, as the yardstick for its results.
#pragma once

#include <rastrelle/dib_image.h>

#include <memory>

namespace geometry_test {

std::unique_ptr<DibImage> ReferenceRotate(const DibImage& src, int angle, bool smooth);

}  // namespace geometry_test
