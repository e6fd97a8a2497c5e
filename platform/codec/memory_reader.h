// A file held in memory, read from the front by a codec library's read callback.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kxcodec {

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t position = 0;

    // Copies up to wanted bytes into target and moves past them; returns how many there were.
    size_t Read(void* target, size_t wanted) {
        const size_t n = std::min(wanted, size - position);
        std::memcpy(target, data + position, n);
        position += n;
        return n;
    }
};

}  // namespace kxcodec
