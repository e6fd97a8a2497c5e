// The bytes of a file being decoded, read only as far as the decoder asks for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace kxcodec {

// A block of memory the caller keeps, or an open regular file. A file's bytes are read from its
// front as far as a decoder asks (and a little ahead) and kept for the decode, so that a
// decoder that stops early, or a picture refused from its header, leaves the rest of the file
// unread. Where a file ends sooner than it said or can no longer be read, it ends there.
class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size);
    // Over fd, an open regular file of size bytes; the caller keeps fd open, and closes it.
    ByteSource(int fd, uint64_t size);
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // Bytes in the file, so far as it is known: what it said, until a read finds it shorter.
    uint64_t Size() const { return size_; }

    // Makes the first min(n, Size()) bytes available from Data() on and returns how many are.
    // Pointers from Data() stay valid while the source lives.
    size_t Front(uint64_t n);
    const uint8_t* Data() const { return data_; }

    // Copies up to n bytes from offset into target; returns how many there were.
    size_t ReadAt(uint64_t offset, void* target, size_t n);

private:
    struct Free {
        void operator()(uint8_t* block) const { std::free(block); }
    };

    void ReadFront(uint64_t end);

    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    size_t held_ = 0;  // bytes of the front in memory
    int fd_ = -1;
    std::unique_ptr<uint8_t, Free> block_;  // a file's front
};

// A decoder's reading position in a source, for libraries that read through a callback.
struct SourceReader {
    ByteSource* source;
    uint64_t position = 0;

    // Copies up to wanted bytes into target and moves past them; returns how many there were.
    size_t Read(void* target, size_t wanted);
};

}  // namespace kxcodec
