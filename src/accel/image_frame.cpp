// The outline (halo) of the opaque part of an image: its silhouette grown by the radius with box
// filters over two byte masks, its corners rounded and its edge softened, drawn in one colour.
#include <rastrelle/accel_filters.h>

#include "accel/accel_images.h"
#include "accel/distinct_source.h"
#include "accel/filter_failure.h"
#include "accel/sized_images.h"
#include "accel/square_mask.h"
#include "core/bgra_layout.h"

#include <ipp_copy.h>
#include <ipp_filter_box.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

using namespace rastrelle;

namespace {

constexpr int kSilhouetteAlpha = 51;  // pixels at least this opaque belong to the silhouette
constexpr Ipp8u kOn = 255;
constexpr int kCornerThreshold = 128;
constexpr int kMaxMaskSide = INT_MAX / 4;
constexpr IppiSize kSoftenSize{3, 3};
constexpr IppiPoint kSoftenAnchor{1, 1};

// A byte mask of W4 x H4, W4 = wS + 4r and H4 = hS + 4r, rows in storage order like the images.
class Mask {
public:
    Mask(int width, int height) : width_(width), bytes_(std::size_t(width) * std::size_t(height)) {}

    Ipp8u* At(int x, int y) { return bytes_.data() + std::size_t(y) * std::size_t(width_) + std::size_t(x); }
    int Step() const { return width_; }
    std::vector<Ipp8u>& Bytes() { return bytes_; }

private:
    int width_;
    std::vector<Ipp8u> bytes_;
};

IppStatus Box(Mask& from, Mask& to, int at, IppiSize region, IppiSize size, IppiPoint anchor) {
    return ippiFilterBox_8u_C1R(from.At(at, at), from.Step(), to.At(at, at), to.Step(), region, size, anchor);
}

void MarkSilhouette(const Image32& s, int r, Mask& mask) {
    for (int y = 0; y < s.height; ++y) {
        const Ipp8u* row = s.Row(y);
        for (int x = 0; x < s.width; ++x)
            if (row[kPixelBytes * x + kAlphaByte] >= kSilhouetteAlpha) *mask.At(x + 2 * r, y + 2 * r) = kOn;
    }
}

void Paint(const Image32& d, Mask& coverage, int r, const Ipp8u colour[3], int opacity) {
    for (int y = 0; y < d.height; ++y) {
        Ipp8u* row = d.Row(y);
        for (int x = 0; x < d.width; ++x) {
            const int a = *coverage.At(x + r, y + r);
            if (a == 0) continue;
            Ipp8u* pixel = row + kPixelBytes * x;
            std::copy_n(colour, kColourBytes, pixel);
            pixel[kAlphaByte] = static_cast<Ipp8u>(a * opacity / 255);
        }
    }
}

int CopyUnframed(void* d, const Image32& s) {
    const auto dst = SizeDestination(d, s.width, s.height);
    if (!dst) return LogFailure(ippStsErr);
    ippiCopy_8u_C4R(s.bits, s.pitch, dst->bits, dst->pitch, s.Size());
    return 1;
}

}  // namespace

extern "C" int MakeImageFrame(void* d, void* s, unsigned char byBlue, unsigned char byGreen, unsigned char byRed,
                              int nOpacity, int nRadius) {
    if (!d || !As32Bit(s) || nRadius < 0) return 0;
    const DistinctSource source(d, s);
    if (!source.Get()) return 0;
    const Image32 src = *source.Get();
    const int r = nRadius;
    if (r == 0) return CopyUnframed(d, src);

    const int64_t maskWidth = src.width + 4 * int64_t{r};
    const int64_t maskHeight = src.height + 4 * int64_t{r};
    if (maskWidth > kMaxMaskSide || maskHeight > kMaxMaskSide) return 0;
    const int w4 = static_cast<int>(maskWidth);
    const int h4 = static_cast<int>(maskHeight);
    // D first: a mask holds no more bytes than D, so a radius that D refuses never allocates one.
    const auto dst = SizeDestination(d, src.width + 2 * r, src.height + 2 * r);
    if (!dst) return LogFailure(ippStsErr);
    Mask m1(w4, h4);
    MarkSilhouette(src, r, m1);
    Mask m2(w4, h4);

    const SquareMask grow(r);
    const IppiSize grown{dst->width, dst->height};
    Box(m1, m2, r, grown, grow.size, grow.anchor);
    for (Ipp8u& b : m2.Bytes()) b = b != 0 ? kOn : 0;
    const IppStatus status = Box(m2, m1, r, grown, grow.size, grow.anchor);
    if (status < 0) {
        LogFixedText(kLogFrameFilterFailed);
        return 0;
    }
    for (Ipp8u& b : m1.Bytes()) b = b > kCornerThreshold ? kOn : 0;
    Box(m1, m2, 1, {w4 - 2, h4 - 2}, kSoftenSize, kSoftenAnchor);

    const Ipp8u colour[3] = {byBlue, byGreen, byRed};
    Paint(*dst, m2, r, colour, std::clamp(nOpacity, 0, 255));
    return 1;
}
