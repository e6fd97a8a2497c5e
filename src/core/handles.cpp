/*
 * Exposes images to C callers as opaque handles, each a pointer to a heap DibImage that DIDestroy
 * must release. The accessors answer null or 0 for a null handle or an empty image, so callers can
 * query without checking first. Creation and destruction also keep a process-wide count of images.
 */
#include <rastrelle/handles.h>

#include <rastrelle/dib_image.h>

#include "core/dib_geometry.h"
#include "core/handle_image.h"
#include "core/image_count.h"

#include <atomic>

using rastrelle::AsImage;

namespace {

std::atomic<int> g_ImageCount{0};

// The header of a handle's image, or null for a null handle or an empty image.
const BITMAPINFOHEADER* InfoOf(void* handle) { return handle ? AsImage(handle)->m_pInfo : nullptr; }

}  // namespace

namespace rastrelle {

// Relaxed order is enough: the atomic keeps the number exact, and no other data is published
// through it.
void CountImageCreated() { g_ImageCount.fetch_add(1, std::memory_order_relaxed); }
void CountImageDestroyed() { g_ImageCount.fetch_sub(1, std::memory_order_relaxed); }

}  // namespace rastrelle

extern "C" {

void* DICreate(void) {
    auto* image = new DibImage;
    rastrelle::CountImageCreated();
    return image;
}

void DIDestroy(void* handle) {
    // Returning early also keeps the count from dropping for an image that never existed.
    if (!handle) return;
    delete AsImage(handle);
    rastrelle::CountImageDestroyed();
}

int DISetContent(void* handle, int width, int height, int bitCount) {
    return handle ? AsImage(handle)->Create(width, height, bitCount) : 0;
}

BITMAPINFOHEADER* DIGetBitmapInfo(void* handle) { return handle ? AsImage(handle)->m_pInfo : nullptr; }

unsigned char* DIGetBits(void* handle) {
    return InfoOf(handle) ? AsImage(handle)->m_pBits : nullptr;
}

int DIGetPitch(void* handle) { return handle ? AsImage(handle)->GetPitch() : 0; }

int DIGetBitCount(void* handle) {
    const auto* info = InfoOf(handle);
    return info ? info->biBitCount : 0;
}

int DIGetWidth(void* handle) {
    const auto* info = InfoOf(handle);
    return info ? info->biWidth : 0;
}

int DIGetHeight(void* handle) {
    const auto* info = InfoOf(handle);
    return info ? info->biHeight : 0;
}

// Follows biClrUsed: an 8-bit image with 0 there reports 40 + 4 * 256 = 1064 bytes, one with 16
// reports 104.
int DIGetBitmapInfoSize(void* handle) {
    const auto* info = InfoOf(handle);
    return info ? static_cast<int>(rastrelle::DibInfoSize(*info)) : 0;
}

int DIGetDataSize(void* handle) {
    const auto* info = InfoOf(handle);
    return info ? static_cast<int>(info->biSizeImage) : 0;
}

// Returns a handle even if the header was rejected; the image is then empty, which shows as a null
// DIGetBitmapInfo.
void* DICreateIndirect(unsigned char* info, unsigned char* bits) {
    auto* image = new DibImage(info, bits);
    rastrelle::CountImageCreated();
    return image;
}

}  // extern "C"

int DICopyImage(void* dst, void* src) {
    if (!dst || !src) return 0;
    return AsImage(dst)->CopyFrom(*AsImage(src)) ? 1 : 0;
}

void* DICreateHBitmap(void*) { return nullptr; }
