// The source of an operation that may be handed the same image as its destination. When the
// two differ the source is used as it is; when they are the same image, a copy is taken
// before the destination is re-created or written, and the operation samples the copy.
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

class SourceSnapshot {
public:
    SourceSnapshot(const DibImage& dst, const DibImage& src) : source_(&src) {
        if (&dst != &src) return;
        source_ = copy_.CopyFrom(src) ? &copy_ : nullptr;
    }
    SourceSnapshot(const SourceSnapshot&) = delete;
    SourceSnapshot& operator=(const SourceSnapshot&) = delete;

    // Null when the copy could not be made.
    const DibImage* Get() const { return source_; }

private:
    DibImage copy_;
    const DibImage* source_;
};

}  // namespace rastrelle
