#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/pixel_channels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr tagRGBQUAD kNothing{0, 0, 0, 0};

}  // namespace

FCPixelMosaic::FCPixelMosaic(int nBlock) : m_nBlock(nBlock == 0 ? 1 : nBlock) {}

FCPixelMosaic::~FCPixelMosaic() = default;

bool FCPixelMosaic::ValidateColorBits(const FCObjImage* img) { return img && Is32Bit(*img); }

void FCPixelMosaic::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    if (!TakeBackup(*this, img)) SkipRun(rect);
}

// Sums in 64 bits: a block may hold far more than the 33,025 opaque pixels whose weighted
// sum still fits 32 bits. An image that is not 32-bit has no block to average.
tagRGBQUAD FCPixelMosaic::GetBlockAverage(const FCObjImage* img, int x, int y) const {
    if (!img || !Is32Bit(*img)) return kNothing;
    const DibImage& image = *img;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = static_cast<int>(std::min<int64_t>(ImageWidth(image), int64_t{x} + m_nBlock));
    const int bottom = static_cast<int>(std::min<int64_t>(ImageHeight(image), int64_t{y} + m_nBlock));
    if (right <= left || bottom <= top) return kNothing;

    int64_t alpha = 0;
    int64_t weighted[kChannelsOfColour] = {};
    for (int row = top; row < bottom; ++row) {
        const uint8_t* pixel = Pixel32(image, left, row);
        for (int column = left; column < right; ++column, pixel += kPixelBytes) {
            alpha += pixel[kAlpha];
            for (int c = 0; c < kChannelsOfColour; ++c) weighted[c] += int64_t{pixel[c]} * pixel[kAlpha];
        }
    }
    auto mean = [&](int c) { return static_cast<uint8_t>(alpha == 0 ? 0 : weighted[c] / alpha); };
    const int64_t area = int64_t{right - left} * (bottom - top);
    return tagRGBQUAD{mean(kBlue), mean(kGreen), mean(kRed), static_cast<uint8_t>(alpha / area)};
}

// The block origin is copied as it now is: written by this run when it lay in the rectangle.
void FCPixelMosaic::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const int dx = x % m_nBlock;
    const int dy = y % m_nBlock;
    if (dx == 0 && dy == 0) {
        const tagRGBQUAD average = GetBlockAverage(m_pBackupImage, x, y);
        std::memcpy(pixel, &average, kPixelBytes);
    } else {
        std::memcpy(pixel, Pixel32(*img, x - dx, y - dy), kPixelBytes);
    }
}
