// A host's processor from a translation unit built without type information.
#pragma once

#include <rastrelle/pcl_image.h>

#include <memory>

namespace pcltest {

// An invert that counts the pixels it is given in pixels.
std::unique_ptr<FCSinglePixelProcessBase> MakeInvertWithoutTypes(int& pixels);

}  // namespace pcltest
