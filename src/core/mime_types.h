// The MIME strings that name the file types the codec writes.
#pragma once

#include "codec.h"

#include <optional>

namespace rastrelle {

// The file type of a MIME string, matched exactly and case-sensitively against the whole
// string; nothing for any other string.
std::optional<kxcodec::FileType> FileTypeOfMime(const wchar_t* mime);

}  // namespace rastrelle
