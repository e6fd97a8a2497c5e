// The layer's allocators, its images' rows on the shared step rule, and its initialisation.
#include "ipp_core.h"

#include "core/image_step.h"

#include <cstdint>
#include <cstdlib>

using kxipp::RoundUpToAlignment;

namespace {

// Serves plain and image requests alike from std::aligned_alloc, which is why each free function
// here is a plain std::free. Image requests take their step from ImageBlockStep, where 0 means
// refusal, and then allocate step times height bytes.
void* AlignedAllocate(int64_t bytes) {
    if (bytes <= 0 || bytes > INT32_MAX) return nullptr;
    // std::aligned_alloc expects a multiple of the alignment, so a request for 100 bytes takes
    // 128.
    return std::aligned_alloc(kxipp::kImageAlignment, static_cast<size_t>(RoundUpToAlignment(bytes)));
}

Ipp8u* ImageAllocate(int widthPixels, int heightPixels, int channels, int* pStepBytes) {
    if (!pStepBytes) return nullptr;
    const int64_t step = kxipp::ImageBlockStep(widthPixels, heightPixels, channels);
    if (step == 0) return nullptr;
    auto* block = static_cast<Ipp8u*>(AlignedAllocate(step * heightPixels));
    // The caller's step is written only on success; a failed request leaves it as it was.
    if (block) *pStepBytes = static_cast<int>(step);
    return block;
}

}  // namespace

IppStatus ippStaticInit(void) { return ippStsNoErr; }

void* ippMalloc(int length) { return AlignedAllocate(length); }
void ippFree(void* ptr) { std::free(ptr); }
Ipp8u* ippsMalloc_8u(int length) { return static_cast<Ipp8u*>(AlignedAllocate(length)); }
void ippsFree(void* ptr) { std::free(ptr); }
Ipp8u* ippiMalloc_8u_C1(int widthPixels, int heightPixels, int* pStepBytes) {
    return ImageAllocate(widthPixels, heightPixels, 1, pStepBytes);
}
Ipp8u* ippiMalloc_8u_C4(int widthPixels, int heightPixels, int* pStepBytes) {
    return ImageAllocate(widthPixels, heightPixels, 4, pStepBytes);
}
void ippiFree(void* ptr) { std::free(ptr); }
