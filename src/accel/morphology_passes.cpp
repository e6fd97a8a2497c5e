// Repeated erosion and dilation: passes alternate between the destination (odd passes) and a
// temporary image (even passes), each reading the other's last result. Failed copies and
// temporary images are not logged; a failed pass has logged itself.
#include <rastrelle/accel_filters.h>
#include <rastrelle/fills_blits.h>

#include "accel/accel_images.h"
#include "accel/distinct_source.h"
#include "accel/sized_images.h"
#include "core/bgra_layout.h"

#include <ipp_copy.h>

using namespace rastrelle;

namespace {

// Runs passes 1 to n, pass i as pass(target, from, i) with D the target of odd passes and T of
// even ones, then copies T's region onto D when T holds the last result.
template <typename Pass>
int AlternatePasses(void* d, void* t, int n, IppiSize region, Pass pass) {
    for (int i = 1; i <= n; ++i) {
        const bool ok = i % 2 == 1 ? pass(d, t, i) : pass(t, d, i);
        if (!ok) return 0;
    }
    if (n % 2 == 1) return 1;
    const Image32 from = *As32Bit(t);
    const Image32 to = *As32Bit(d);
    return ippiCopy_8u_C4R(from.bits, from.pitch, to.bits, to.pitch, region) < 0 ? 0 : 1;
}

int CopyRegion(const Image32& from, Ipp8u* to, int toPitch) {
    return ippiCopy_8u_C4R(from.bits, from.pitch, to, toPitch, from.Size()) < 0 ? 0 : 1;
}

}  // namespace

extern "C" int ErodeImage(void* d, void* s, int nPasses) {
    if (!PassStandardChecks(d, s) || nPasses < 0) return 0;
    if (nPasses == 1) return ErodeImageOne(d, s);
    const Image32 src = *As32Bit(s);
    const Image32 dst = *As32Bit(d);
    if (!HoldsRegionOf(dst, src)) return 0;
    // D starts as S too, so that the passes into T read S's ring around D's area, not D's old pixels.
    if (!CopyRegion(src, dst.bits, dst.pitch)) return 0;
    if (nPasses == 0) return 1;

    const OwnedImage t = NewImage32(src.width, src.height);
    if (!t) return 0;
    const Image32 temp = *As32Bit(t.get());
    if (!CopyRegion(src, temp.bits, temp.pitch)) return 0;
    return AlternatePasses(d, t.get(), nPasses, src.Size(),
                           [](void* to, void* from, int) { return ErodeImageOne(to, from) == 1; });
}

extern "C" int DilateImage(void* d, void* s, int nPasses) {
    const auto src = As32Bit(s);
    if (!d || !src || nPasses < 0) return 0;
    if (nPasses <= 1) {
        const int margin = 2 * nPasses;
        if (!DIGetBits(d)) DISetContent(d, src->width + margin, src->height + margin, kImageBitCount);
        if (nPasses == 1) return DilateImageOne(d, s, 1);
        const auto dst = As32Bit(d);
        if (!dst || !HoldsRegionOf(*dst, *src)) return 0;
        return CopyRegion(*src, dst->bits, dst->pitch);
    }

    const DistinctSource source(d, s);
    if (!source.Get()) return 0;
    const Image32 from = *source.Get();
    const int64_t n = nPasses;
    const auto canvas = SizeDestination(d, from.width + 2 * n, from.height + 2 * n);
    if (!canvas) return 0;
    const OwnedImage t = NewImage32(canvas->width, canvas->height);
    if (!t) return 0;
    const Image32 temp = *As32Bit(t.get());
    if (!CopyRegion(from, temp.bits + (std::ptrdiff_t(temp.pitch) + kPixelBytes) * nPasses, temp.pitch)) return 0;
    // A canvas that already had this geometry keeps its pixels; clear them so none is dilated in.
    DIFillColor32(d, 0);
    return AlternatePasses(d, t.get(), nPasses, canvas->Size(), [nPasses](void* to, void* from, int i) {
        return DilateImageOne(to, from, nPasses + 1 - i) == 1;
    });
}
