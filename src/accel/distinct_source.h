// The source of an accelerated operation that writes its destination before or while it reads the
// source: when the caller passes one image as both, the operation reads a copy.
#pragma once

#include "accel/accel_images.h"
#include "core/source_snapshot.h"

namespace rastrelle {

// call(destination, source) with the images of two checked handles; 0 when the copy cannot be made.
template <typename Call>
int WithDistinctSource(void* destination, void* source, Call call) {
    const SourceSnapshot snapshot(*static_cast<DibImage*>(destination), *static_cast<DibImage*>(source));
    if (!snapshot.Get()) return 0;
    return call(*As32Bit(destination), *As32Bit(const_cast<DibImage*>(snapshot.Get())));
}

}  // namespace rastrelle
