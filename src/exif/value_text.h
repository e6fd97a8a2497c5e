// Text values of the EXIF block copied into the record's fixed fields. Every copy reads only
// the value's own bytes and never changes them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle::exif {

// Copies as strncpy(field, value, n) would if the value's byteCount bytes were followed by
// zeros: stops after a zero byte and zero-fills the rest of the n bytes; n non-zero bytes are
// copied without a terminator.
void CopyBounded(char* field, const unsigned char* value, uint32_t byteCount, size_t n);

// "2012:05:17 10:20:30" becomes "2012-05-17 10:20:30" (only a value of 8 bytes or more has
// its date separators replaced); n bytes at most.
void CopyDateTime(char* field, const unsigned char* value, uint32_t byteCount, size_t n);

// A user comment without its trailing spaces. After an "ASCII" character-code prefix the text
// starts at the first of bytes 5 to 9 that is neither zero nor a space (none: the field is
// left as it is); any other comment is copied from its first byte. n bytes at most.
void CopyUserComment(char* field, const unsigned char* value, uint32_t byteCount, size_t n);

}  // namespace rastrelle::exif
