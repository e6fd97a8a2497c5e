#include <rastrelle/fills_blits.h>

#include "core/bgra_layout.h"
#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/region_clip.h"
#include "core/row_order.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>

using namespace rastrelle;

namespace {

static_assert(sizeof(wchar_t) == kPixelBytes, "wide characters fill 4-byte pixels");

// Runs at least this long go through the x86 string store, which writes whole cache lines
// without reading them first: on large images about 1.5 times the speed of vector stores,
// which in turn win on short runs.
constexpr size_t kStringStoreMinPixels = 512;

// Stores the packed colour into count consecutive 4-byte pixels.
void FillPixels(uint8_t* first, size_t count, uint32_t colour) {
#if defined(__x86_64__)
    if (count >= kStringStoreMinPixels) {
        asm volatile("rep stosl" : "+D"(first), "+c"(count) : "a"(colour) : "memory");
        return;
    }
#endif
    std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(colour), count);
}

// Columns [left, right) of picture rows [top, bottom) of a 32-bit image, all inside it.
// Rows that span the whole width lie back to back in the pixel block and are filled at once.
void FillRect(const DibImage& image, uint32_t colour, int left, int top, int right, int bottom) {
    const size_t cols = static_cast<size_t>(right - left);
    const int pitch = image.GetPitch();
    if (static_cast<size_t>(pitch) == cols * kPixelBytes) {
        FillPixels(Pixel32(image, left, bottom - 1), cols * static_cast<size_t>(bottom - top), colour);
        return;
    }
    auto row = FirstRow(Pixel32(image, left, top), pitch, bottom - top, false);
    for (int y = top; y < bottom; ++y, row.Next()) FillPixels(row.row, cols, colour);
}

}  // namespace

int DIFillColor32(void* handle, unsigned int colour) {
    if (!handle) return 0;
    const auto& image = *AsImage(handle);
    if (!Is32Bit(image)) return 0;
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    if (width > 0 && height > 0) FillRect(image, colour, 0, 0, width, height);
    return 1;
}

int DIFillColor32Ex(void* handle, unsigned int colour, int x, int y, int w, int h) {
    if (!handle) return 0;
    const auto& image = *AsImage(handle);
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    const int64_t right = x + std::min(ResolveExtent(w, width), int64_t{width} - x);
    const int64_t bottom = y + std::min(ResolveExtent(h, height), int64_t{height} - y);
    if (width <= x || height <= y || right < 0 || bottom < 0 || !Is32Bit(image)) return 0;

    const int top = std::max(y, 0);
    const int left = std::max(x, 0);
    if (top >= bottom || top >= height || left >= right || left >= width) return 1;
    // right and bottom are now inside (left, width] and (top, height].
    FillRect(image, colour, left, top, static_cast<int>(right), static_cast<int>(bottom));
    return 1;
}
