#include <rastrelle/pcl_blur.h>

#include <kxipp/forms.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "core/pixel_lanes.h"
#include "pcl/filter_source.h"
#include "pcl/pixel_channels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

using namespace rastrelle;

namespace {

inline constexpr int kMinLength = 2;
inline constexpr int kMinWidth = 3;
inline constexpr int kLeftwards = 1;
inline constexpr int kMaxChannels = 4;

// The pixels of one row in the order of the walk.
class RowWalk {
public:
    RowWalk(uint8_t* row, int width, int bytes, bool leftwards)
        : start_(leftwards ? row + static_cast<intptr_t>(width - 1) * bytes : row), step_(leftwards ? -bytes : bytes) {}
    uint8_t* At(int i) const { return start_ + static_cast<intptr_t>(i) * step_; }

private:
    uint8_t* start_;
    intptr_t step_;
};

// Each pixel but the last two of the walk becomes the mean of itself and the n - 1 that follow
// it, the walk's last pixel standing in beyond the row. The sums always hold unwritten values:
// a pixel is written only after it has left them. The reference for the vector form.
void SmearRow(const RowWalk& walk, int width, int n, int channels) {
    int64_t sums[kMaxChannels] = {};
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) sums[c] += walk.At(i)[c];
    const uint8_t* edge = walk.At(width - 1);
    for (int i = 0; i + 2 < width; ++i) {
        uint8_t* pixel = walk.At(i);
        const uint8_t* entering = i < width - n ? walk.At(i + n) : edge;
        uint8_t mean[kMaxChannels];
        for (int c = 0; c < channels; ++c) {
            mean[c] = static_cast<uint8_t>(sums[c] / n);
            sums[c] += entering[c] - pixel[c];
        }
        std::copy(mean, mean + channels, pixel);
    }
}

// The widest window whose means (sum + 0.5) times the float reciprocal of n, truncated, gives
// exactly: the product is within 256 * 2^-23 of (sum + 0.5) / n, which lies at least 0.5 / n
// from the next integer on either side.
inline constexpr int kMaxFloatWindow = 8192;

template <int kBytes>
__m128i Lanes(const uint8_t* pixel) {
    return kBytes == 4 ? PixelLanes(pixel) : PixelLanes24(pixel);
}

// SmearRow with the channels of a pixel side by side in SSE2 lanes.
template <int kBytes>
void SmearRowLanes(const RowWalk& walk, int width, int n) {
    __m128i sums = _mm_setzero_si128();
    for (int i = 0; i < n; ++i) sums = _mm_add_epi32(sums, Lanes<kBytes>(walk.At(i)));
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 reciprocal = _mm_set1_ps(1.0f / static_cast<float>(n));
    const uint8_t* edge = walk.At(width - 1);
    for (int i = 0; i + 2 < width; ++i) {
        uint8_t* pixel = walk.At(i);
        const uint8_t* entering = i < width - n ? walk.At(i + n) : edge;
        const __m128i mean = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(sums), half), reciprocal));
        sums = _mm_add_epi32(sums, _mm_sub_epi32(Lanes<kBytes>(entering), Lanes<kBytes>(pixel)));
        if constexpr (kBytes == 4) {
            StorePixelLanes(mean, pixel);
        } else {
            StorePixelLanes24(mean, pixel);
        }
    }
}

void SmearRowSse2(const RowWalk& walk, int width, int n, int channels) {
    if (n > kMaxFloatWindow) return SmearRow(walk, width, n, channels);
    if (channels == kMaxChannels) return SmearRowLanes<4>(walk, width, n);
    SmearRowLanes<3>(walk, width, n);
}

using SmearForm = void (*)(const RowWalk& walk, int width, int n, int channels);

// dst becomes a copy of src with its rows smeared; false when dst cannot take src's geometry.
bool SmearCopy(DibImage& dst, const DibImage& src, const IMAGE_FILTER_PARAM& param) {
    if (!dst.CopyFrom(src)) return false;
    const int bitCount = ImageBitCount(dst);
    const int width = ImageWidth(dst);
    if (!dst.m_pBits || (bitCount != 24 && bitCount != 32) || width < kMinWidth) return true;
    const int bytes = bitCount / 8;
    const int channels = bytes == 4 ? kMaxChannels : kChannelsOfColour;
    const int n = std::max(std::min(param.nValue, width - 2), kMinLength);
    const SmearForm smear = kxipp::Pick(kxipp::Forms<SmearForm>{SmearRow, SmearRowSse2});
    for (int y = 0; y < ImageHeight(dst); ++y)
        smear(RowWalk(RowFromTop(dst, y), width, bytes, param.nParam1 == kLeftwards), width, n, channels);
    return true;
}

}  // namespace

void MotionBlurImpl(void* dst, void* src, IMAGE_FILTER_PARAM* param) {
    if (dst && src && param) SmearCopy(*AsImage(dst), *AsImage(src), *param);
}

int MotionBlur(DibImage* dst, DibImage* src, IMAGE_FILTER_PARAM* param, ImageProgress*) {
    if (!dst || !IsFilterSource(src) || !param) return 0;
    return SmearCopy(*dst, *src, *param) ? 1 : 0;
}
