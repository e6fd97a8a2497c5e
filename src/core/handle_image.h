// The image object behind a handle of the handle interface.
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

inline DibImage* AsImage(void* handle) { return static_cast<DibImage*>(handle); }

}  // namespace rastrelle
