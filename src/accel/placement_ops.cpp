// Placement of one image on another: alpha composition at a position, and a placement with the
// surround replicated from the source's edges. Positions count rows from the picture's top.
#include <rastrelle/accel_warp.h>

#include "accel/distinct_source.h"
#include "accel/status_log.h"
#include "core/bgra_layout.h"

#include <ipp_alpha_comp.h>
#include <ipp_border_copy.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

using namespace rastrelle;

namespace {

constexpr int kWholeImage = -1;

// The stored row of the base under the overlay's stored row 0 for a top row y.
int64_t StoredRowUnder(int baseHeight, int y, int overlayHeight) {
    return int64_t{baseHeight} - y - overlayHeight;
}

// One axis of the clip: the span of the overlay left on the base and where it starts in each.
struct Span {
    int64_t length, overlayStart, baseStart;
};
Span ClipAxis(int64_t offset, int overlayLength, int baseLength) {
    if (offset < 0) return {std::min<int64_t>(overlayLength + offset, baseLength), -offset, 0};
    return {std::min<int64_t>(overlayLength, baseLength - offset), 0, offset};
}

int Compose(const Image32& base, const Image32& overlay, int x, int y) {
    const Span cols = ClipAxis(x, overlay.width, base.width);
    const Span rows = ClipAxis(StoredRowUnder(base.height, y, overlay.height), overlay.height, base.height);
    const uint8_t* o = overlay.bits;
    uint8_t* b = base.bits;
    IppiSize size = {0, 0};
    // An empty clip moves no pointer; the primitive refuses its size.
    if (cols.length > 0 && rows.length > 0) {
        size = {static_cast<int>(cols.length), static_cast<int>(rows.length)};
        o += rows.overlayStart * overlay.pitch + cols.overlayStart * kPixelBytes;
        b += rows.baseStart * base.pitch + cols.baseStart * kPixelBytes;
    }
    if (const IppStatus status = ippiAlphaComp_8u_AC4R(o, overlay.pitch, b, base.pitch, b, base.pitch, size, ippAlphaOver);
        status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}

int RegionLength(int length, int limit) { return limit == kWholeImage ? length : std::min(length, limit); }

int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

extern "C" int ImageAlphaComp(void* base, void* overlay, int x, int y) {
    if (!PassStandardChecks(base, overlay)) return 0;
    const DistinctSource source(base, overlay);
    return source.Get() ? Compose(*As32Bit(base), *source.Get(), x, y) : 0;
}

extern "C" int MakeBorder(void* D, void* S, int nMaxWidth, int nMaxHeight, int y, int x) {
    if (!PassStandardChecks(D, S)) return 0;
    const Image32 d = *As32Bit(D), s = *As32Bit(S);
    const IppiSize region = {RegionLength(d.width, nMaxWidth), RegionLength(d.height, nMaxHeight)};
    const int top = ToInt(StoredRowUnder(d.height, y, s.height));
    if (const IppStatus status = ippiCopyReplicateBorder_8u_C4R(s.bits, s.pitch, s.Size(), d.bits, d.pitch, region, top, x);
        status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}
