// Bytes of memory or of a file, read from the file only as far as a decoder asks.
#include "byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace kxcodec {
namespace {

// How far past a decoder's request the front of a file is read at once, so that decoders that
// ask for a few bytes at a time cost few system calls.
constexpr uint64_t kReadAhead = uint64_t{1} << 20;

// Reads up to n bytes at offset into target; returns how many it got before the end of the file
// or an error.
size_t ReadFully(int fd, uint64_t offset, uint8_t* target, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t got = pread(fd, target + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace

ByteSource::ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size), held_(size) {}

ByteSource::ByteSource(int fd, uint64_t size) : size_(size), fd_(fd) {}

size_t ByteSource::Front(uint64_t n) {
    const uint64_t wanted = std::min(n, size_);
    if (wanted > held_) ReadFront(std::min(size_, std::max(wanted, held_ + kReadAhead)));
    return static_cast<size_t>(std::min<uint64_t>(wanted, held_));
}

// The whole length is set aside on the first read, as address space only: its pages are
// committed as the file is read into them.
void ByteSource::ReadFront(uint64_t end) {
    if (!block_) {
        block_.reset(size_ <= SIZE_MAX ? static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size_))) : nullptr);
        if (!block_) {
            size_ = held_;  // no memory for it: as good as unreadable
            return;
        }
        data_ = block_.get();
    }
    const size_t want = static_cast<size_t>(end) - held_;
    const size_t got = ReadFully(fd_, held_, block_.get() + held_, want);
    held_ += got;
    if (got < want) size_ = held_;  // the file ended sooner than it said, or cannot be read on
}

size_t ByteSource::ReadAt(uint64_t offset, void* target, size_t n) {
    if (offset >= size_) return 0;
    const size_t count = static_cast<size_t>(std::min<uint64_t>(n, size_ - offset));
    if (offset + count <= held_) {
        std::memcpy(target, data_ + offset, count);
        return count;
    }
    const size_t got = ReadFully(fd_, offset, static_cast<uint8_t*>(target), count);
    if (got < count) size_ = std::max<uint64_t>(held_, offset + got);
    return got;
}

size_t SourceReader::Read(void* target, size_t wanted) {
    const size_t held = source->Front(position + wanted);
    const size_t n = held > position ? std::min<size_t>(wanted, held - position) : 0;
    if (n > 0) std::memcpy(target, source->Data() + position, n);
    position += n;
    return n;
}

}  // namespace kxcodec
