// Box blurs into a destination enlarged by the radius on every side, transparent black counting
// outside what is blurred.
#include <rastrelle/accel_filters.h>

#include "accel/accel_images.h"
#include "accel/distinct_source.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"
#include "accel/square_mask.h"
#include "accel/work_image.h"

#include <ipp_border_copy.h>
#include <ipp_filter_box.h>

using namespace rastrelle;

namespace {

constexpr Ipp8u kTransparentBlack[4] = {0, 0, 0, 0};

// D sized (wS + 2r) x (hS + 2r); nullopt (logged as IPP's unspecified error) when it could not be.
std::optional<Image32> EnlargedDestination(void* destination, const Image32& s, int r) {
    auto d = SizeDestination(destination, int64_t{s.width} + 2 * int64_t{r}, int64_t{s.height} + 2 * int64_t{r});
    if (!d) LogIppStatus(ippStsErr);
    return d;
}

// The box mean of radius r over the region (w, h) at from, with r pixels of transparent black around
// it, into the whole of D.
int BlurInto(const Image32& d, const Ipp8u* from, int fromStep, IppiSize region, int r) {
    const WorkImage work(int64_t{d.width} + 2 * int64_t{r}, int64_t{d.height} + 2 * int64_t{r});
    if (!work) return LogFailure(ippStsErr);
    IppStatus status = ippiCopyConstBorder_8u_C4R(from, fromStep, region, work.Bits(), work.Step(), work.Size(), r, r,
                                                  kTransparentBlack);
    if (status < 0) return LogFailure(status);
    const SquareMask mask(r);
    status = ippiFilterBox_8u_C4R(work.At(r, r), work.Step(), d.bits, d.pitch, d.Size(), mask.size, mask.anchor);
    return status < 0 ? LogFailure(status) : 1;
}

// Sizes D to (wS + 2r) x (hS + 2r) and runs blur(S, D), S read from a copy when it is D.
template <typename Blur>
int WithEnlargedDestination(void* d, void* s, int r, Blur blur) {
    if (!d || !As32Bit(s)) return 0;
    const DistinctSource source(d, s);
    if (!source.Get()) return 0;
    const Image32 src = *source.Get();
    const auto dst = EnlargedDestination(d, src, r);
    if (!dst) return 0;
    return blur(src, *dst);
}

}  // namespace

extern "C" int BlurImageEx(void* d, void* s, int nRadius) {
    return WithEnlargedDestination(d, s, nRadius, [nRadius](const Image32& src, const Image32& dst) {
        return BlurInto(dst, src.bits, src.pitch, src.Size(), nRadius);
    });
}

extern "C" int BlurImage(void* d, void* s, int nRadius) {
    return WithEnlargedDestination(d, s, nRadius, [nRadius](const Image32& src, const Image32& dst) {
        const IppStatus status = ippiCopyReplicateBorder_8u_C4R(src.bits, src.pitch, src.Size(), dst.bits, dst.pitch,
                                                                dst.Size(), nRadius, nRadius);
        if (status < 0) return LogFailure(status);
        return BlurInto(dst, dst.bits, dst.pitch, dst.Size(), nRadius);
    });
}
