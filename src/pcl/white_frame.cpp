/*
 * Builds a 32-bit frame of transparent white around an image and copies the image's stored rows
 * into it without converting them. The handle functions wrap this for callers that pass untyped
 * images, and hand back a new image or null.
 */
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_shadow.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "pcl/white_frame.h"

#include <climits>
#include <cstdint>
#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kFrameBitCount = 32;
inline constexpr unsigned int kTransparentWhite = 0x00FFFFFF;

// The sum is formed in 64 bits, where three ints cannot overflow: 100 with margins 10 and 20 gives
// 130, while a total above INT_MAX is refused and leaves out unset.
bool Enlarge(int size, int before, int after, int& out) {
    const int64_t total = int64_t{size} + before + after;
    if (total > INT_MAX) return false;
    out = static_cast<int>(total);
    return true;
}

}  // namespace

bool rastrelle::FrameInWhite(const DibImage& image, int left, int top, int right, int bottom, DibImage& frame) {
    // A negative margin would make the frame smaller than the rows copied into it, or start them
    // outside it.
    if (left < 0 || top < 0 || right < 0 || bottom < 0) return false;
    int width, height;
    if (!Enlarge(ImageWidth(image), left, right, width) || !Enlarge(ImageHeight(image), top, bottom, height))
        return false;
    if (!frame.Create(width, height, kFrameBitCount) || !frame.m_pBits) return false;
    // The fill covers the whole frame, so it has to come before the rows are copied.
    DIFillColor32(&frame, kTransparentWhite);
    // Whole stored rows, whatever the source's depth: a row of pitch bytes never reaches past
    // the frame row's 4 * (source width + right) bytes from the left margin.
    const size_t rowBytes = static_cast<size_t>(image.GetPitch());
    for (int y = 0; y < ImageHeight(image); ++y) std::memcpy(Pixel32(frame, left, top + y), RowFromTop(image, y), rowBytes);
    return true;
}

// The unnamed flag has no effect. On success the caller owns the returned image and releases it
// with DIDestroy; on failure it is destroyed here.
void* ExpandFrame(void* image, unsigned int, int left, int top, int right, int bottom) {
    if (!image) return nullptr;
    void* frame = DICreate();
    if (FrameInWhite(*AsImage(image), left, top, right, bottom, *AsImage(frame)))
        return frame;
    DIDestroy(frame);
    return nullptr;
}

void* ExpandFrame2(void* image, unsigned int flag, int left, int top, int right, int bottom) {
    return ExpandFrame(image, flag, left, top, right, bottom);
}

void* ExpandFrame3(void* image, unsigned int flag, int left, int top, int right, int bottom) {
    return ExpandFrame(image, flag, left, top, right, bottom);
}

// The address is worked out as for 32-bit pixels, whatever the image's bit count.
unsigned char* GetMyBits(void* image, int x, int y) {
    if (!image) return nullptr;
    const DibImage& dib = *AsImage(image);
    if (!dib.m_pInfo || !dib.m_pBits) return nullptr;
    return Pixel32(dib, x, y);
}
