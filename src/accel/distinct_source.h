// The source of an accelerated operation that writes or re-sizes its destination before or while
// it reads the source: when the caller passes one image as both, the operation reads a copy.
#pragma once

#include "accel/accel_images.h"
#include "core/handle_image.h"
#include "core/source_snapshot.h"

#include <optional>

namespace rastrelle {

class DistinctSource {
public:
    // Both handles present.
    DistinctSource(void* destination, void* source) : snapshot_(*AsImage(destination), *AsImage(source)) {}

    // The image to read; nullopt when the copy could not be made or the source is not 32-bit.
    std::optional<Image32> Get() const {
        return snapshot_.Get() ? As32Bit(const_cast<DibImage*>(snapshot_.Get())) : std::nullopt;
    }

private:
    SourceSnapshot snapshot_;
};

}  // namespace rastrelle
