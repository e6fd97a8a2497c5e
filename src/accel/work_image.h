// The bordered 4-channel work image of the filters, from IPP's allocator so that its rows meet
// IPP's alignment. Its own step, not 4 x width, addresses it. Released on every path.
#pragma once

#include <ipp_types.h>

#include <cstddef>
#include <cstdint>

namespace rastrelle {

class WorkImage {
public:
    // Null (see the bool conversion) when a side is not positive, does not fit an int, or the
    // allocator has no room.
    WorkImage(int64_t width, int64_t height);
    ~WorkImage();
    WorkImage(const WorkImage&) = delete;
    WorkImage& operator=(const WorkImage&) = delete;

    explicit operator bool() const { return bits_ != nullptr; }
    Ipp8u* Bits() const { return bits_; }
    int Step() const { return step_; }
    IppiSize Size() const { return size_; }
    // Pixel (x, y), counting rows from the start of the block.
    Ipp8u* At(int x, int y) const { return bits_ + std::ptrdiff_t(y) * step_ + std::ptrdiff_t(x) * 4; }

private:
    Ipp8u* bits_ = nullptr;
    int step_ = 0;
    IppiSize size_{0, 0};
};

}  // namespace rastrelle
