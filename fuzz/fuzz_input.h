// The fuzzer's bytes read as a stream of values; past the end every value is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <class T>
    T Take() {
        T value{};
        const size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }
    // A value from 0 to limit.
    int Small(int limit) { return Take<uint8_t>() % (limit + 1); }

private:
    const uint8_t* data_;
    size_t size_;
};
