/*
 * Reads one channel of a 32-bit image at a fractional position. Locate fills the lanes that the
 * inside test and Point then read, so it has to run first.
 */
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
    // With a 300-pixel-wide image, a W of 500 becomes 300 and a negative one 0.
    const SampleLocator locator(PixelRows32(image), BoundedExtent(W, ImageWidth(image)),
                                BoundedExtent(H, ImageHeight(image)));
    SampleLanes lanes;
    // The one position is spread over the whole vector, and only lane 0 is read back.
    locator.Locate(_mm_set1_ps(x), _mm_set1_ps(y), lanes);
    if (!lanes.inside[0]) return kSampleOutside;
    uint8_t channels[kChannels];
    SamplePixel(locator.Point(lanes, 0), channels);
    return channels[channel];
}
