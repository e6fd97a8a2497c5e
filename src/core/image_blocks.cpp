// Pixel blocks of the image object, with huge pages asked for where every block is mapped anew.
#include "core/image_blocks.h"

#include "core/dib_geometry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace rastrelle {
namespace {

// glibc maps each block larger than this afresh and unmaps it when it is freed: its mmap
// threshold adapts to the blocks a process frees, but never beyond 32 MiB on 64-bit systems. A
// fresh block's pages are faulted in as it is first written, at a cost near that of decoding a
// JPEG into it when they are 4 KiB pages; in 2 MiB pages it is several times less.
constexpr size_t kAlwaysMappedAbove = size_t{32} << 20;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

unsigned char* AdviseHugePages(unsigned char* block, size_t bytes) {
    if (!block || bytes <= kAlwaysMappedAbove) return block;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHugePage - 1);
    // Advice only: where the system gives no huge pages it changes nothing.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    return block;
}

}  // namespace

unsigned char* NewPixelBlock(size_t bytes) {
    return AdviseHugePages(static_cast<unsigned char*>(std::calloc(bytes, 1)), bytes);
}

unsigned char* NewUnsetPixelBlock(size_t bytes) {
    unsigned char* block = AdviseHugePages(static_cast<unsigned char*>(std::malloc(bytes)), bytes);
    if (block) std::memset(block + bytes - kPixelBlockSpare, 0, kPixelBlockSpare);
    return block;
}

}  // namespace rastrelle
