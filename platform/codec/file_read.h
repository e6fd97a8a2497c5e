// Reading a whole regular file into memory.
#pragma once

#include <cstdint>
#include <vector>

namespace kxcodec {

// False when path is not a regular file that can be opened and read.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);

}  // namespace kxcodec
