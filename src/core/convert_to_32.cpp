#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/bgra_layout.h"
#include "core/dib_geometry.h"
#include "core/handle_image.h"
#include "core/pixel_access.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

using namespace rastrelle;

namespace {

using Palette = std::array<uint32_t, 256>;

// Opaque packed colours of the entries that an image's header gives its colour table (a
// header may hold fewer than the depth can index); the others are opaque black.
Palette OpaqueTable(const DibImage& image) {
    Palette palette;
    palette.fill(uint32_t{kOpaque} << 24);
    const auto* table =
        reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(image.m_pInfo) + kInfoHeaderSize);
    const int64_t described = (DibInfoSize(*image.m_pInfo) - kInfoHeaderSize) / 4;
    const int entries = static_cast<int>(std::min<int64_t>(described, DibTableEntries(ImageBitCount(image))));
    for (int i = 0; i < entries; ++i)
        palette[i] = table[i].rgbBlue | table[i].rgbGreen << 8 | table[i].rgbRed << 16 | uint32_t{kOpaque} << 24;
    return palette;
}

void Store(uint8_t* out, uint32_t colour) { std::memcpy(out, &colour, kPixelBytes); }

// Five bits widened to eight by repeating the high bits.
uint32_t Widen5(uint32_t v) { return v << 3 | v >> 2; }

void Row32(const uint8_t* in, uint8_t* out, int width, const Palette&) {
    std::memcpy(out, in, static_cast<size_t>(width) * kPixelBytes);
}

void Row24(const uint8_t* in, uint8_t* out, int width, const Palette&) {
    for (int x = 0; x < width; ++x, in += kColourBytes, out += kPixelBytes) {
        std::memcpy(out, in, kColourBytes);
        out[kAlphaByte] = kOpaque;
    }
}

void Row16(const uint8_t* in, uint8_t* out, int width, const Palette&) {
    for (int x = 0; x < width; ++x, in += 2, out += kPixelBytes) {
        const uint32_t v = in[0] | in[1] << 8;
        Store(out, Widen5(v & 31) | Widen5(v >> 5 & 31) << 8 | Widen5(v >> 10 & 31) << 16 | uint32_t{kOpaque} << 24);
    }
}

// Indexed rows of Bits bits per pixel, the first pixel in the most significant bits.
template <int Bits>
void RowIndexed(const uint8_t* in, uint8_t* out, int width, const Palette& palette) {
    constexpr int kPerByte = 8 / Bits;
    constexpr unsigned kMask = (1u << Bits) - 1;
    for (int x = 0; x < width; ++x, out += kPixelBytes) {
        const int shift = 8 - Bits * (x % kPerByte + 1);
        Store(out, palette[in[x / kPerByte] >> shift & kMask]);
    }
}

using RowConverter = void (*)(const uint8_t*, uint8_t*, int, const Palette&);

RowConverter ConverterFor(int bitCount) {
    switch (bitCount) {
    case 32: return Row32;
    case 24: return Row24;
    case 16: return Row16;
    case 8: return RowIndexed<8>;
    case 4: return RowIndexed<4>;
    case 2: return RowIndexed<2>;
    case 1: return RowIndexed<1>;
    default: return nullptr;
    }
}

}  // namespace

void* ConvertImgTo32B(void* image) {
    if (!DIGetBits(image)) return nullptr;
    const DibImage& source = *AsImage(image);
    const RowConverter convert = ConverterFor(ImageBitCount(source));
    if (!convert) return nullptr;
    const int width = ImageWidth(source);
    const int height = ImageHeight(source);
    void* result = DICreate();
    if (!DISetContent(result, width, height, 32) || !DIGetBits(result)) {
        DIDestroy(result);
        return nullptr;
    }
    const Palette palette = ImageBitCount(source) <= kMaxTableBitCount ? OpaqueTable(source) : Palette{};
    const DibImage& target = *AsImage(result);
    // Both images are stored bottom-up, so stored row y of one is stored row y of the other.
    for (int y = 0; y < height; ++y) {
        convert(source.m_pBits + ptrdiff_t{y} * source.GetPitch(), target.m_pBits + ptrdiff_t{y} * target.GetPitch(),
                width, palette);
    }
    return result;
}
