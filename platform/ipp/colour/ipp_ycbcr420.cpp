#include "ipp_ycbcr420.h"

#include "core/roi.h"

#include <algorithm>
#include <cstdint>

using kxipp::RowAt;

namespace {

constexpr int kBits = 16;
constexpr int32_t kHalf = 1 << (kBits - 1);
constexpr int32_t kLumaOffset = 16;
constexpr int32_t kChromaOffset = 128;
constexpr int kBlockPixelsBits = 2;  // four pixels a chroma sample

// Weights of blue, green and red (bytes 0, 1, 2).
struct Weights {
    int32_t b, g, r;
    int32_t Of(const Ipp8u* p) const { return b * p[0] + g * p[1] + r * p[2]; }
};
constexpr Weights kY = {6423, 33030, 16843};
constexpr Weights kCb = {28770, -19071, -9699};
constexpr Weights kCr = {-4653, -24117, 28770};

constexpr int32_t kLumaScale = 76284;
constexpr int32_t kRedFromCr = 104595;
constexpr int32_t kGreenFromCr = -53281;
constexpr int32_t kGreenFromCb = -25690;
constexpr int32_t kBlueFromCb = 132186;

inline Ipp8u Saturate(int32_t v) { return static_cast<Ipp8u>(std::clamp(v, 0, 255)); }

// Null pointers first, then a size below 2, then the warning for an odd size.
template <typename Plane>
IppStatus CheckPlanar(Plane* const* planes, const int* steps, const void* packed, IppiSize roi) {
    if (!planes || !steps || !packed || !planes[0] || !planes[1] || !planes[2]) return ippStsNullPtrErr;
    if (roi.width < 2 || roi.height < 2) return ippStsSizeErr;
    return (roi.width | roi.height) & 1 ? ippStsDoubleSize : ippStsNoErr;
}

// The four pixels of the 2 x 2 block whose top-left pixel is column x of rows above and below.
void ForwardBlock(const Ipp8u* above, const Ipp8u* below, int x, Ipp8u* yAbove, Ipp8u* yBelow, Ipp8u* cb, Ipp8u* cr) {
    const Ipp8u* pixels[4] = {above + 4 * x, above + 4 * x + 4, below + 4 * x, below + 4 * x + 4};
    Ipp8u* luma[4] = {yAbove + x, yAbove + x + 1, yBelow + x, yBelow + x + 1};
    int32_t sumCb = 0, sumCr = 0;
    for (int i = 0; i < 4; ++i) {
        *luma[i] = Saturate(kLumaOffset + ((kY.Of(pixels[i]) + kHalf) >> kBits));
        sumCb += kCb.Of(pixels[i]);
        sumCr += kCr.Of(pixels[i]);
    }
    constexpr int kShift = kBits + kBlockPixelsBits;
    constexpr int32_t kBlockHalf = 1 << (kShift - 1);
    *cb = Saturate(kChromaOffset + ((sumCb + kBlockHalf) >> kShift));
    *cr = Saturate(kChromaOffset + ((sumCr + kBlockHalf) >> kShift));
}

void ReversePixel(int32_t y, int32_t cb, int32_t cr, Ipp8u aval, Ipp8u* out) {
    const int32_t luma = kLumaScale * (y - kLumaOffset) + kHalf;
    cb -= kChromaOffset;
    cr -= kChromaOffset;
    out[0] = Saturate((luma + kBlueFromCb * cb) >> kBits);
    out[1] = Saturate((luma + kGreenFromCr * cr + kGreenFromCb * cb) >> kBits);
    out[2] = Saturate((luma + kRedFromCr * cr) >> kBits);
    out[3] = aval;
}

}  // namespace

IppStatus ippiBGRToYCbCr420_8u_AC4P3R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst[3], int dstStep[3],
                                      IppiSize roiSize) {
    const IppStatus status = CheckPlanar(pDst, dstStep, pSrc, roiSize);
    if (status < 0) return status;
    for (int row = 0; row + 1 < roiSize.height; row += 2) {
        const int block = row / 2;
        Ipp8u* cb = RowAt(pDst[1], dstStep[1], block);
        Ipp8u* cr = RowAt(pDst[2], dstStep[2], block);
        for (int x = 0; x + 1 < roiSize.width; x += 2) {
            ForwardBlock(RowAt(pSrc, srcStep, row), RowAt(pSrc, srcStep, row + 1), x, RowAt(pDst[0], dstStep[0], row),
                         RowAt(pDst[0], dstStep[0], row + 1), cb + x / 2, cr + x / 2);
        }
    }
    return status;
}

IppStatus ippiYCbCr420ToBGR_8u_P3C4R(const Ipp8u* pSrc[3], int srcStep[3], Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     Ipp8u aval) {
    const IppStatus status = CheckPlanar(pSrc, srcStep, pDst, roiSize);
    if (status < 0) return status;
    const int width = roiSize.width & ~1;
    for (int row = 0; row < (roiSize.height & ~1); ++row) {
        const Ipp8u* luma = RowAt(pSrc[0], srcStep[0], row);
        const Ipp8u* cb = RowAt(pSrc[1], srcStep[1], row / 2);
        const Ipp8u* cr = RowAt(pSrc[2], srcStep[2], row / 2);
        Ipp8u* out = RowAt(pDst, dstStep, row);
        for (int x = 0; x < width; ++x) ReversePixel(luma[x], cb[x / 2], cr[x / 2], aval, out + 4 * x);
    }
    return status;
}
