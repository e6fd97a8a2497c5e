// Writing a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kxcodec {

// Writes bytes to a new private file in path's folder and renames it over path once every byte
// is written and the file is closed. On any failure nothing is left behind and whatever was at
// path stays as it was. The file gets the mode a newly created file gets (0666 less the umask).
bool ReplaceFileWith(const char* path, const uint8_t* bytes, size_t size);

}  // namespace kxcodec
