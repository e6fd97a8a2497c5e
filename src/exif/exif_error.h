// Failing an operation of the reader with a message.
#pragma once

#include <rastrelle/exif.h>

namespace rastrelle::exif {

// Copies message (which fits) into the reader's error text and returns false.
bool Fail(Cexif& reader, const char* message);

}  // namespace rastrelle::exif
