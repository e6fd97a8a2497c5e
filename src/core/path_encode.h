// The path encoder of the image-file functions.
#pragma once

#include <cstddef>

namespace rastrelle {

inline constexpr size_t kPathBufferSize = 8192;
inline constexpr size_t kPathMaxBytes = 2047;

// Writes path as NUL-terminated UTF-8 into a zeroed buffer of kPathBufferSize bytes, at most
// kPathMaxBytes of it; a null path is the empty path. Units above U+10FFFF become U+FFFD and
// surrogate units are encoded as they stand. Returns false when the path was cut short, so
// that callers never act on a different file than the one named.
bool EncodePathUTF8(const wchar_t* path, char* buffer);

}  // namespace rastrelle
