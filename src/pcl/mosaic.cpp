// The mosaic: blocks take the alpha-weighted mean of the picture's block, copied from their
// origin pixel.
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/mosaic_sums.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace rastrelle;

namespace {

inline constexpr tagRGBQUAD kNothing{0, 0, 0, 0};
// The largest block whose alpha-weighted sums fit 32 bits: 255 x 255 x 181 x 181 < 2^31.
inline constexpr int kLargestNarrowBlock = 181;

template <typename Sum>
struct BlockSums {
    Sum weighted[kChannelsOfColour] = {};
    Sum alpha = 0;

    void Add(const uint8_t* pixel) {
        const Sum a = pixel[kAlpha];
        alpha += a;
        weighted[kBlue] += pixel[kBlue] * a;
        weighted[kGreen] += pixel[kGreen] * a;
        weighted[kRed] += pixel[kRed] * a;
    }

    // Colour weighted by alpha (0 where there is no alpha), alpha over the block's area.
    tagRGBQUAD Mean(int64_t area) const {
        auto mean = [&](int c) { return static_cast<uint8_t>(alpha == 0 ? 0 : weighted[c] / alpha); };
        return tagRGBQUAD{mean(kBlue), mean(kGreen), mean(kRed), static_cast<uint8_t>(int64_t{alpha} / area)};
    }
};

void SetPixel(uint8_t* pixel, const tagRGBQUAD& value) { std::memcpy(pixel, &value, kPixelBytes); }

// Pixel (x, y) as the effect makes it: at a block's origin the block's average in averaged,
// elsewhere the origin as the image now holds it.
void MosaicPixel(const FCPixelMosaic& effect, int block, const FCObjImage* averaged, const DibImage& image, int x,
                 int y, uint8_t* pixel) {
    const int dx = x % block;
    const int dy = y % block;
    if (dx == 0 && dy == 0) return SetPixel(pixel, effect.GetBlockAverage(averaged, x, y));
    std::memcpy(pixel, Pixel32(image, x - dx, y - dy), kPixelBytes);
}

// The rows of a run with a block of 1 to kLargestNarrowBlock, in the order of the pixel rule's
// results. The rows from the current one down are still the picture's when a row of origins
// is reached, so the averages are taken from the image itself: no backup is needed. Each row
// is cut into the segments of its blocks, the first of which may start before the run.
class MosaicRows {
public:
    MosaicRows(const PixelRun& run, int block)
        : run_(run),
          image_(run.Image()),
          block_(block),
          firstOrigin_(run.Rect().left - run.Rect().left % block),
          blocks_((run.Rect().right - firstOrigin_ + block - 1) / block),
          rowSums_(PickMosaicRowSums()),
          sums_(4 * static_cast<size_t>(blocks_)),
          means_(blocks_) {}

    void Row(int y) {
        const int dy = y % block_;
        const int origin = y - dy;
        if (dy == 0) {
            TakeMeans(y);
            FillSegments(y, [&](int k, int x0) { return x0 >= Left() ? means_[k] : PixelAt(x0, y); });
        } else if (origin >= run_.Rect().top) {
            std::memcpy(run_.First(y), run_.First(origin), static_cast<size_t>(run_.Width()) * kPixelBytes);
        } else {
            FillSegments(y, [&](int, int x0) { return PixelAt(x0, origin); });
        }
    }

private:
    int Left() const { return run_.Rect().left; }

    tagRGBQUAD PixelAt(int x, int y) const {
        tagRGBQUAD value;
        std::memcpy(&value, Pixel32(image_, x, y), kPixelBytes);
        return value;
    }

    // The means of the blocks whose origins in row y lie in the run, over the image's pixels.
    void TakeMeans(int y) {
        const int width = ImageWidth(image_);
        const int bottom = std::min(ImageHeight(image_), y + block_);
        const int first = firstOrigin_ < Left() ? 1 : 0;
        const int x0 = firstOrigin_ + first * block_;
        std::fill(sums_.begin(), sums_.end(), 0u);
        for (int row = y; row < bottom; ++row)
            rowSums_(Pixel32(image_, 0, row), x0, block_, blocks_ - first, width, sums_.data());
        for (int k = first; k < blocks_; ++k) {
            const int begin = firstOrigin_ + k * block_;
            const uint32_t* sums = &sums_[4 * (k - first)];
            means_[k] = BlockSums<uint32_t>{{sums[kBlue], sums[kGreen], sums[kRed]}, sums[kAlpha]}.Mean(
                int64_t{std::min(width, begin + block_) - begin} * (bottom - y));
        }
    }

    // Each block's part of the run in row y becomes value(k, origin column).
    template <typename Value>
    void FillSegments(int y, Value value) {
        const int right = run_.Rect().right;
        uint8_t* line = Pixel32(image_, 0, y);
        for (int k = 0; k < blocks_; ++k) {
            const int x0 = firstOrigin_ + k * block_;
            const tagRGBQUAD fill = value(k, x0);
            uint8_t* const end = line + 4 * std::min(right, x0 + block_);
            for (uint8_t* pixel = line + 4 * std::max(x0, Left()); pixel < end; pixel += kPixelBytes)
                SetPixel(pixel, fill);
        }
    }

    const PixelRun& run_;
    const DibImage& image_;
    int block_;
    int firstOrigin_;
    int blocks_;
    MosaicRowSums rowSums_;
    std::vector<uint32_t> sums_;  // four for each block of the row whose mean is taken
    std::vector<tagRGBQUAD> means_;
};

}  // namespace

namespace rastrelle {

template <>
struct RowPath<FCPixelMosaic> {
    // The rows take their averages from the image itself (MosaicRows), so the run takes no
    // backup.
    static void Enter(FCPixelMosaic&, FCObjImage*, tagRECT&) {}

    // Blocks beyond the narrow sums, and negative ones, follow the pixel rule.
    static void Run(FCPixelMosaic& effect, const PixelRun& run) {
        const int block = effect.m_nBlock;
        DibImage& image = run.Image();
        if (block < 1 || block > kLargestNarrowBlock)
            return run.ForEachPixel([&](int x, int y, uint8_t* pixel) {
                MosaicPixel(effect, block, AsObjImage(&image), image, x, y, pixel);
            });
        MosaicRows rows(run, block);
        run.ForEachRow([&](uint8_t*, int, int y) { rows.Row(y); });
    }
};

constinit const RowHooks kMosaicRows = HooksFor<FCPixelMosaic>();

}  // namespace rastrelle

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

    BlockSums<int64_t> sums;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) sums.Add(Pixel32(image, column, row));
    return sums.Mean(int64_t{right - left} * (bottom - top));
}

// The block origin is copied as it now is: written by this run when it lay in the rectangle.
void FCPixelMosaic::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    MosaicPixel(*this, m_nBlock, m_pBackupImage, *img, x, y, pixel);
}
