#include <rastrelle/geometry.h>

#include "core/channel_sampler.h"

#include <algorithm>

using namespace rastrelle;

namespace {

constexpr int kChannels = 4;

// The caller's extent, never more than the image's own.
int BoundedExtent(long requested, int own) { return static_cast<int>(std::clamp<long>(requested, 0, own)); }

}  // namespace

int Interpolation(DibImage& image, long W, long H, float x, float y, int channel) {
    if (!Is32Bit(image) || channel < 0 || channel >= kChannels) return kSampleOutside;
    SamplePoint at;
    if (!LocateSample(x, y, BoundedExtent(W, ImageWidth(image)), BoundedExtent(H, ImageHeight(image)), at))
        return kSampleOutside;
    uint8_t value = 0;
    SampleChannels<1>(PixelRows32(image), at, channel, &value);
    return value;
}
