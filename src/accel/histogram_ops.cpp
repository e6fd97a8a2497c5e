// Histogram equalisation and stretch over the histogram shared by the three colour bytes.
#include <rastrelle/accel_tone.h>

#include "accel/colour_walk.h"
#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"

#include <algorithm>

using namespace rastrelle;

namespace {

constexpr int kBins = 256;
constexpr int kTop = kBins - 1;
constexpr double kStretchThreshold = 0.005;  // share of the peak a bin must exceed

template <typename Count>
void CountColourBytes(const WalkImages& images, Count (&histogram)[kBins]) {
    const uint8_t* p = images.input.bits;
    for (std::size_t i = 0; i < images.Pixels(); ++i, p += kPixelBytes) {
        for (int k = 0; k < 3; ++k) histogram[p[k]] += 1;
    }
}

// Equalisation in single precision, summed in bin order.
ByteTable EqualisingTable(const uint32_t (&histogram)[kBins], std::size_t pixels) {
    // Each pixel adds three samples to the shared histogram, hence the 3. The pixel count must not
    // be 0.
    const float scale = 1.0f / static_cast<float>(pixels * 3);
    ByteTable table;
    float cumulative = 0.0f;
    for (int i = 0; i < kBins; ++i) {
        cumulative += static_cast<float>(histogram[i]) * scale;
        // The running share of samples, rounded to the nearest byte: a share of 0.25 gives 64.25,
        // stored as 64, and a full share gives 255.5, stored as 255.
        table.entries[i] = static_cast<uint8_t>(TruncToInt(cumulative * 255.0f + 0.5f));
    }
    return table;
}

// Maps lo to 0 and hi to 255 in a straight line, so lo must be below hi or the division fails.
// With lo = 50 and hi = 200, entry 125 is 255 * 75 / 150 = 127. Bins outside lo to hi fall below 0
// or above 255 before the clamp.
ByteTable StretchingTable(int lo, int hi) {
    ByteTable table;
    for (int i = 0; i < kBins; ++i) table.entries[i] = ClampByte(255 * (i - lo) / (hi - lo));
    return table;
}

}  // namespace

extern "C" int HistEqualization(void* dst, void* src) {
    const auto images = CheckWalkImages(dst, src);
    if (!images) return 0;
    // An empty image counts as success, and leaving here keeps the table's scale from dividing by
    // 0.
    if (images->Pixels() == 0) return 1;
    uint32_t histogram[kBins] = {};
    CountColourBytes(*images, histogram);
    WalkColourBytes(*images, EqualisingTable(histogram, images->Pixels()));
    return 1;
}

extern "C" int HistogramStretch(void* dst, void* src) {
    const auto images = CheckWalkImages(dst, src);
    // The copy below moves the source's whole data size, so the destination must have at least
    // that much.
    if (!images || DIGetDataSize(dst) < DIGetDataSize(src)) return 0;
    double histogram[kBins] = {};
    CountColourBytes(*images, histogram);
    // The top bin takes no part in the peak.
    const double threshold = std::max(0.0, *std::max_element(histogram, histogram + kTop)) * kStretchThreshold;
    int lo = 0;
    while (lo < kTop && !(histogram[lo] > threshold)) ++lo;
    // Unlike the peak, this search does test the top bin.
    int hi = kTop;
    while (hi > 0 && !(histogram[hi] > threshold)) --hi;
    // Nothing to stretch: the range is already full, or at most one bin was found, as in an image
    // of a single value.
    if ((lo == 0 && hi == kTop) || lo >= hi) {
        CopyBlock(*images, static_cast<std::size_t>(DIGetDataSize(src)));
        return 1;
    }
    WalkColourBytes(*images, StretchingTable(lo, hi));
    return 1;
}
