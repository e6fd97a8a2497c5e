// Opening a file for reading only when it is a regular file.
#pragma once

#include <cstdint>

namespace kxcodec {

// The descriptor of path opened for reading, with its size in *size when size is given, if path
// names a regular file; -1 otherwise. The open does not block, so that a FIFO cannot hang it:
// it is refused right after.
int OpenRegularFile(const char* path, uint64_t* size = nullptr);

}  // namespace kxcodec
