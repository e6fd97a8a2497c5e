// Writing a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kxcodec {

// Writes bytes to a new private file in the target's folder and renames it over the target once
// every byte is written and the file is closed. On any failure nothing is left behind and
// whatever was at path stays as it was. As an overwrite through fopen would, the write follows
// symbolic links and keeps an existing file's permission bits; a new file gets 0666 less the
// umask. Something other than a regular file at path is refused.
bool ReplaceFileWith(const char* path, const uint8_t* bytes, size_t size);

}  // namespace kxcodec
