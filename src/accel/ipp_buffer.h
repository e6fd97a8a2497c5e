// Work blocks from the IPP allocators, released on every path with the free that pairs with the
// allocator: IppBuffer<ippsFree> for ippsMalloc_8u, IppBuffer<ippiFree> for ippiMalloc_*,
// IppBuffer<ippFree> where ippFree is the release. A null block is never freed.
#pragma once

#include <ipp_core.h>

#include <memory>

namespace rastrelle {

template <void (*Free)(void*)>
struct IppBufferFree {
    void operator()(Ipp8u* block) const { Free(block); }
};

template <void (*Free)(void*)>
using IppBuffer = std::unique_ptr<Ipp8u, IppBufferFree<Free>>;

}  // namespace rastrelle
