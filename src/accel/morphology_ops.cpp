// 3 x 3 morphology of the area of an image inset by one pixel (or k pixels), written into the
// same area of the destination; the ring outside it is read as neighbours, never written.
#include <rastrelle/accel_filters.h>

#include "accel/accel_images.h"
#include "accel/distinct_source.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"
#include "core/bgra_layout.h"

#include <ipp_morph_adv.h>
#include <ipp_morphology.h>

#include <emmintrin.h>

#include <cstdint>
#include <memory>

using namespace rastrelle;

namespace {

constexpr IppiSize kElementSize{3, 3};
constexpr IppiPoint kElementAnchor{1, 1};
constexpr Ipp8u kElement[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

struct MorphStateFree {
    void operator()(IppiMorphAdvState* state) const { ippiMorphAdvFree(state); }
};
using MorphState = std::unique_ptr<IppiMorphAdvState, MorphStateFree>;

using Step3x3 = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

// S's area inset by k through the step into the same area of D; logged when the step fails.
int RunInset(const Image32& s, const Image32& d, int k, Step3x3 step) {
    // The region comes from S's size alone, so callers first check that D can hold it.
    const IppiSize region = InsetRegion(s, k);
    const IppStatus status = step(InsetStart(s, k, region), s.pitch, InsetStart(d, k, region), d.pitch, region);
    return status < 0 ? LogFailure(status) : 1;
}

// Open, close and gradient need the prepared state, which must have been made for this same
// region. Dilate and erode use the fixed 3 x 3 calls without it, and their AC4 form leaves D's
// alpha bytes as they were. An unknown operation gives ippStsErr, which the caller logs.
IppStatus RunMorphology(int operation, const Image32& s, const Image32& d, IppiMorphAdvState* state) {
    const IppiSize region = InsetRegion(s, 1);
    const Ipp8u* from = InsetStart(s, 1, region);
    Ipp8u* to = InsetStart(d, 1, region);
    switch (static_cast<unsigned int>(operation)) {
        case MORPH_OPEN:
            return ippiMorphOpenBorder_8u_C4R(from, s.pitch, to, d.pitch, region, ippBorderRepl, state);
        case MORPH_CLOSE:
            return ippiMorphCloseBorder_8u_C4R(from, s.pitch, to, d.pitch, region, ippBorderRepl, state);
        case MORPH_GRADIENT:
            return ippiMorphGradientBorder_8u_C4R(from, s.pitch, to, d.pitch, region, ippBorderRepl, state);
        case MORPH_DILATE:
            return ippiDilate3x3_8u_AC4R(from, s.pitch, to, d.pitch, region);
        case MORPH_ERODE:
            return ippiErode3x3_8u_AC4R(from, s.pitch, to, d.pitch, region);
        default:
            return ippStsErr;
    }
}

// Pixel x of a row keeps its colour bytes and takes the alpha byte of pixel x of from: four
// pixels at a time, then one by one.
void CopyAlphaRow(const Ipp8u* from, Ipp8u* to, int width) {
    constexpr uint32_t kAlphaBits = uint32_t{0xFF} << (8 * kAlphaByte);
    constexpr int kStep = sizeof(__m128i) / kPixelBytes;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlphaBits));
    int x = 0;
    for (; x + kStep <= width; x += kStep) {
        const auto* source = reinterpret_cast<const __m128i*>(from + kPixelBytes * x);
        auto* pixels = reinterpret_cast<__m128i*>(to + kPixelBytes * x);
        _mm_storeu_si128(pixels, _mm_or_si128(_mm_andnot_si128(alpha, _mm_loadu_si128(pixels)),
                                              _mm_and_si128(alpha, _mm_loadu_si128(source))));
    }
    for (; x < width; ++x) to[kPixelBytes * x + kAlphaByte] = from[kPixelBytes * x + kAlphaByte];
}

// Every pixel's alpha byte from S into D (equal sizes).
void CopyAlpha(const Image32& s, const Image32& d) {
    for (int y = 0; y < d.height; ++y)
        CopyAlphaRow(s.Row(y), d.Row(y), d.width);
}

// The operation on images of equal size.
int Morph(int operation, const Image32& dst, const Image32& src) {
    if (dst.width != src.width || dst.height != src.height) return 0;
    IppiMorphAdvState* made = nullptr;
    IppStatus status = ippiMorphAdvInitAlloc_8u_C4R(&made, InsetRegion(src, 1), kElement, kElementSize, kElementAnchor);
    const MorphState state(made);
    if (status < 0) return LogFailure(status);
    status = RunMorphology(operation, src, dst, state.get());
    if (status < 0) return LogFailure(status);
    if (operation == MORPH_GRADIENT) CopyAlpha(src, dst);
    return 1;
}

}  // namespace

extern "C" int MorphImage(void* d, void* s, int operation) {
    if (!PassStandardChecks(d, s)) return 0;
    // The gradient's alpha copy reads S after the gradient has written D.
    if (operation != MORPH_GRADIENT) return Morph(operation, *As32Bit(d), *As32Bit(s));
    const DistinctSource source(d, s);
    return source.Get() ? Morph(MORPH_GRADIENT, *As32Bit(d), *source.Get()) : 0;
}

// One erosion of all four bytes, alpha included, unlike the erode of MorphImage. The sizes may
// differ as long as the destination holds the region.
int ErodeImageOne(void* d, void* s) {
    if (!PassStandardChecks(d, s)) return 0;
    const Image32 src = *As32Bit(s);
    const Image32 dst = *As32Bit(d);
    if (!HoldsRegionOf(dst, src)) return 0;
    return RunInset(src, dst, 1, ippiErode3x3_8u_C4R);
}

// Here k is the width of the untouched margin, not a number of passes: the dilation runs once
// whatever k is. It must be at least 1 because the 3 x 3 element reads one pixel beyond the region
// on each side.
int DilateImageOne(void* d, void* s, int k) {
    if (!PassStandardChecks(d, s) || k < 1) return 0;
    const Image32 src = *As32Bit(s);
    const Image32 dst = *As32Bit(d);
    if (!HoldsRegionOf(dst, src)) return 0;
    return RunInset(src, dst, k, ippiDilate3x3_8u_C4R);
}

// Dilates in place, each pass starting from the result of the one before, so three passes can
// spread a bright pixel by up to three pixels in each direction within the region. A count of 0 or
// less changes nothing and returns 1.
extern "C" int DilateImageI(void* image, int nPasses) {
    const auto img = As32Bit(image);
    if (!img) return 0;
    const IppiSize region = InsetRegion(*img, 1);
    Ipp8u* start = InsetStart(*img, 1, region);
    for (int i = 0; i < nPasses; ++i) {
        // A failing pass ends the run without logging, and the passes already done stay in the
        // image.
        if (ippiDilate3x3_8u_C4IR(start, kPixelBytes * img->width, region) < 0) return 0;
    }
    return 1;
}
