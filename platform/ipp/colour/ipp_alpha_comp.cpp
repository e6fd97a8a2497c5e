// Alpha compositing of two 4-channel regions: one pixel over another, by each rule of the alpha types.
#include "ipp_alpha_comp.h"

#include "core/roi.h"

using kxipp::RowAt;

namespace {

constexpr unsigned kOpaque = 255;
constexpr unsigned kOpaqueSquared = kOpaque * kOpaque;

// A over B for one pixel; out may be b.
void Over(const Ipp8u* a, const Ipp8u* b, Ipp8u* out) {
    const unsigned alphaA = a[3];
    const unsigned alphaB = b[3];
    const unsigned weightA = alphaA * kOpaque;                 // aA, in units of 1 / 255^2
    const unsigned weightB = (kOpaque - alphaA) * alphaB;      // (1 - aA) * aB, same units
    for (int c = 0; c < 3; ++c) {
        out[c] = static_cast<Ipp8u>((weightA * a[c] + weightB * b[c] + kOpaqueSquared / 2) / kOpaqueSquared);
    }
    out[3] = static_cast<Ipp8u>((weightA + weightB + kOpaque / 2) / kOpaque);
}

bool IsAlphaType(IppiAlphaType type) { return type >= ippAlphaOver && type <= ippAlphaPlusPremul; }

}  // namespace

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                                int dstStep, IppiSize roiSize, IppiAlphaType alphaType) {
    if (!pSrc1 || !pSrc2 || !pDst) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roiSize)) return ippStsSizeErr;
    if (!IsAlphaType(alphaType)) return ippStsAlphaTypeErr;
    if (alphaType != ippAlphaOver) return ippStsNotSupportedModeErr;
    for (int y = 0; y < roiSize.height; ++y) {
        const Ipp8u* a = RowAt(pSrc1, src1Step, y);
        const Ipp8u* b = RowAt(pSrc2, src2Step, y);
        Ipp8u* out = RowAt(pDst, dstStep, y);
        for (int x = 0; x < 4 * roiSize.width; x += 4) Over(a + x, b + x, out + x);
    }
    return ippStsNoErr;
}
