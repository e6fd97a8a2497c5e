/*
 * Moves alpha between pictures and masks. One direction spreads the alpha of a 32-bit picture over
 * the colour channels of a 24-bit image as grey; the other writes a scaled 8-bit mask into the
 * alpha of a region.
 */
#include <rastrelle/pcl_neighbourhood_effects.h>
#include <rastrelle/pcl_shadow.h>

#include "core/bgra_layout.h"
#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/region_walk.h"
#include "core/source_snapshot.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"

#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kMaskBitCount = 8;
inline constexpr int kColourBitCount = 24;

}  // namespace

int GetAlphaChannelImage(void* src, void* dst) {
    if (!src || !dst || !Is32Bit(*AsImage(src))) return 0;
    DibImage& target = *AsImage(dst);
    // Taken before Create gives the target new blocks; the size and rows below are read through
    // it, not from src.
    const SourceSnapshot snapshot(target, *AsImage(src));
    const DibImage* source = snapshot.Get();
    if (!source) return 0;
    const int width = ImageWidth(*source);
    const int height = ImageHeight(*source);
    if (!target.Create(width, height, kColourBitCount) || !target.m_pBits) return 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = RowFromTop(*source, y);
        uint8_t* to = RowFromTop(target, y);
        for (int x = 0; x < width; ++x, from += kPixelBytes, to += kColourBytes) SetColourChannels(to, from[kAlphaByte]);
    }
    return 1;
}

int ConvertGrayImage(void* image) { return ConvertGrayImage2(image); }

int BltMaskEx8(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY, int percent) {
    if (!dst || !mask || !mask->m_pBits || ImageBitCount(*mask) != kMaskBitCount) return 0;
    return RunOnRegion<1>(dst, mask, {x, y, w, h, srcX, srcY}, [percent](uint8_t* pixel, const uint8_t* m) {
        // The mask replaces the pixel's alpha: 128 at 50 percent gives 64. A mask of 1 at 50
        // percent rounds down to 0, which clears the colour too.
        const uint8_t alpha = ClampByte(int64_t{*m} * percent / 100);
        if (alpha == 0)
            std::memset(pixel, 0, kPixelBytes);
        else
            pixel[kAlphaByte] = alpha;
    });
}
