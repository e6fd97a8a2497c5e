#include <rastrelle/geometry.h>

#include "core/bilinear_blend.h"
#include "core/pixel_rows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace rastrelle;

namespace {

// Where destination position i of count falls among size source positions, the ends aligned:
// the source index i * (size - 1) / (count - 1), its neighbour (the index itself at the last
// source position, whose weight is then 0) and the fraction between them.
struct Tap {
    int index;
    int next;
    double fraction;
};

std::vector<Tap> EndpointTaps(int count, int size) {
    std::vector<Tap> taps(count);
    const int64_t span = count - 1;
    int64_t sum = 0;  // i * (size - 1)
    for (Tap& tap : taps) {
        tap.index = static_cast<int>(sum / span);
        tap.next = std::min(tap.index + 1, size - 1);
        tap.fraction = static_cast<double>(sum) / span - tap.index;
        sum += size - 1;
    }
    return taps;
}

void ResizeRow(uint8_t* out, const uint8_t* upper, const uint8_t* lower, double fy, const std::vector<Tap>& columns) {
    for (const Tap& tap : columns) {
        const intptr_t at = static_cast<intptr_t>(tap.index) * 4;
        const intptr_t next = static_cast<intptr_t>(tap.next) * 4;
        BlendBgra(upper + at, upper + next, lower + at, lower + next, tap.fraction, fy, out);
        out += 4;
    }
}

}  // namespace

void ResizeBiLiner(DibImage& dst, DibImage const& src) {
    // Resizing an image onto itself puts every weight on the pixel itself: nothing changes.
    if (&dst == &src || !Is32Bit(dst) || !Is32Bit(src)) return;
    const int dstW = ImageWidth(dst), dstH = ImageHeight(dst);
    const int srcW = ImageWidth(src), srcH = ImageHeight(src);
    if (dstW - 1 <= 0 || dstH - 1 <= 0 || srcW <= 0 || srcH <= 0) return;

    const std::vector<Tap> columns = EndpointTaps(dstW, srcW);
    const std::vector<Tap> rows = EndpointTaps(dstH, srcH);
    const PixelRows32 in(src);
    const PixelRows32 out(dst);
    for (int r = 0; r < dstH; ++r) {
        const Tap& tap = rows[r];
        ResizeRow(out.Row(r), in.Row(tap.index), in.Row(tap.next), tap.fraction, columns);
    }
}
