#include "pcl/zoom_blur.h"

#include "core/pixel_access.h"
#include "core/source_snapshot.h"
#include "pcl/filter_source.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cstdint>

namespace rastrelle {

namespace {

// Each sample lies one fiftieth of the pixel's offset from the centre further out.
inline constexpr int64_t kSteps = 50;

struct Geometry {
    int width, height, bytes, pitch;
    int cx, cy;  // cy in stored rows, counted from the bottom
};

struct SampleSums {
    int64_t colour[kChannelsOfColour] = {};
    int64_t weight = 0;  // the sum of alphas at 32 bits, the count otherwise
    int64_t count = 0;
};

// Samples k = 0 .. samples - 1 of stored pixel (c, r) until one falls outside the image.
template <bool WithAlpha>
SampleSums Gather(const uint8_t* bits, const Geometry& g, int c, int r, int64_t samples) {
    SampleSums sums;
    const int64_t dx = c - g.cx;
    const int64_t dy = r - g.cy;
    for (int64_t k = 0; k < samples; ++k) {
        const int64_t sy = g.cy + (kSteps + k) * dy / kSteps;
        if (sy < 0 || sy >= g.height) break;
        const int64_t sx = g.cx + (kSteps + k) * dx / kSteps;
        if (sx < 0 || sx >= g.width) break;
        const uint8_t* p = bits + sy * g.pitch + sx * g.bytes;
        const int weight = WithAlpha ? p[kAlpha] : 1;
        for (int ch = 0; ch < kChannelsOfColour; ++ch) sums.colour[ch] += p[ch] * weight;
        sums.weight += weight;
        ++sums.count;
    }
    return sums;
}

template <bool WithAlpha>
void WriteMean(uint8_t* pixel, const SampleSums& sums) {
    if (sums.count == 0) return;
    if constexpr (WithAlpha) {
        const auto alpha = static_cast<uint8_t>(sums.weight / sums.count);
        pixel[kAlpha] = alpha;
        if (alpha == 0) return;
    }
    for (int ch = 0; ch < kChannelsOfColour; ++ch) pixel[ch] = static_cast<uint8_t>(sums.colour[ch] / sums.weight);
}

template <bool WithAlpha>
void Blur(uint8_t* out, const uint8_t* in, const Geometry& g, int64_t samples, ImageProgress* progress) {
    for (int r = 0; r < g.height; ++r) {
        uint8_t* pixel = out + static_cast<intptr_t>(r) * g.pitch;
        for (int c = 0; c < g.width; ++c, pixel += g.bytes) WriteMean<WithAlpha>(pixel, Gather<WithAlpha>(in, g, c, r, samples));
        ReportRowDone(progress, r, g.height);
    }
}

// Beyond 50 * (larger side + 1) samples every pixel but the centre has left the image, and the
// centre's mean is its own value however often it is sampled.
int64_t UsefulSamples(int samples, const Geometry& g) {
    return std::min<int64_t>(samples, kSteps * (int64_t{std::max(g.width, g.height)} + 1));
}

}  // namespace

int ZoomBlur(DibImage& dst, const DibImage& src, int samples, ImageProgress* progress) {
    if (!IsFilterSource(&src)) return 0;
    if (samples == 0) return dst.CopyFrom(src) ? 1 : 0;
    const SourceSnapshot snapshot(dst, src);
    const DibImage* source = snapshot.Get();
    if (!source) return 0;
    const Geometry g{ImageWidth(*source), ImageHeight(*source), ImageBitCount(*source) / 8, source->GetPitch(),
                     ImageWidth(*source) / 2, ImageHeight(*source) / 2};
    if (!dst.Create(g.width, g.height, ImageBitCount(*source)) || ImageWidth(dst) != g.width ||
        ImageHeight(dst) != g.height || ImageBitCount(dst) != ImageBitCount(*source))
        return 0;
    if (g.height <= 0) return 1;
    const int64_t useful = UsefulSamples(samples, g);
    if (ImageBitCount(*source) == 32)
        Blur<true>(dst.m_pBits, source->m_pBits, g, useful, progress);
    else
        Blur<false>(dst.m_pBits, source->m_pBits, g, useful, progress);
    return 1;
}

}  // namespace rastrelle
