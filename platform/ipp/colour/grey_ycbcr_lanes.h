// Grey and YCbCr 4:2:0 on lanes of pixels (V is Lanes4 or Lanes8): the fixed-point sums of
// colour/colour_weights.h, exactly as the scalar forms compute them. Each pixel's bytes are split
// into 16-bit halves, bytes 0 and 2 in one lane and bytes 1 and 3 in another, so that one pmaddwd
// forms two products; a chroma block's sums of bytes (at most 4 x 255) go through the same
// weights once instead of per pixel.
#pragma once

#include "colour/colour_weights.h"
#include "colour/pixel_lanes.h"

#include <cstdint>

namespace kxipp {

namespace grey_ycbcr_lanes {

// Bytes 0 and 2, and bytes 1 and 3, of each pixel as the halves of its lane.
template <typename V>
V EvenBytes(V pixels) {
    return pixels & V::Splat(0x00FF00FF);
}
template <typename V>
V OddBytes(V pixels) {
    return Shr<8>(pixels) & V::Splat(0x00FF00FF);
}

// w0 byte0 + w1 byte1 + w2 byte2 from the halves of EvenBytes and OddBytes (or of their sums), for
// |w0|, |w2| <= 32767 and -32768 <= w1 < 65536. A w1 above 32767 does not fit a signed half: it is
// taken as w1 - 65536, and byte1 * 65536 added back (byte 3 leaves the lane in the shift).
template <int32_t w0, int32_t w1, int32_t w2, typename V>
V WeightedSum(V even, V odd) {
    constexpr bool kWide = w1 > 32767;
    constexpr int32_t kOddWeight = kWide ? w1 - 65536 : w1;
    const V sum = Madd(even, V::Splat(HalfPair(w0, w2))) + Madd(odd, V::Splat(HalfPair(kOddWeight, 0)));
    if constexpr (kWide) return sum + Shl<16>(odd);
    return sum;
}

template <const YCbCrWeights& w, typename V>
V WeightedSum(V even, V odd) {
    return WeightedSum<w.b, w.g, w.r>(even, odd);
}

// The grey of each pixel, bytes 0, 1, 2 taken as R, G, B.
template <typename V>
V Grey(V pixels) {
    return Shr<kGreyBits>(WeightedSum<kGreyRed, kGreyGreen, kGreyBlue>(EvenBytes(pixels), OddBytes(pixels)));
}

// The grey in bytes 0, 1, 2 of each pixel (byte 3 is 0).
template <typename V>
V GreyPixels(V pixels) {
    const V grey = Grey(pixels);
    return Bytes(grey, grey, grey);
}

// The Y sample of each B, G, R pixel (16..235).
template <typename V>
V Luma(V pixels) {
    const V sum = WeightedSum<kYWeights>(EvenBytes(pixels), OddBytes(pixels));
    return Sar<kYCbCrBits>(sum + V::Splat(kYCbCrHalf)) + V::Splat(kLumaOffset);
}

// A chroma sample from the sums of EvenBytes and OddBytes over its block.
template <const YCbCrWeights& w, typename V>
V Chroma(V evenSums, V oddSums) {
    constexpr int kShift = kYCbCrBits + kBlockPixelsBits;
    return Sar<kShift>(WeightedSum<w>(evenSums, oddSums) + V::Splat(1 << (kShift - 1))) + V::Splat(kChromaOffset);
}

// What a block's chroma samples (less 128) add to each of its pixels' blue, green and red, in
// units of 2^-16.
template <typename V>
struct ChromaTerms {
    V blue, green, red;
};

template <typename V>
ChromaTerms<V> ChromaTermsOf(V cb, V cr) {
    const V b = cb - V::Splat(kChromaOffset), r = cr - V::Splat(kChromaOffset);
    return {MulLo(b, V::Splat(kBlueFromCb)), MulLo(r, V::Splat(kGreenFromCr)) + MulLo(b, V::Splat(kGreenFromCb)),
            MulLo(r, V::Splat(kRedFromCr))};
}

// B, G, R pixels from Y samples and their blocks' chroma terms, byte 3 from alpha (values 0..255).
template <typename V>
V FromYCbCr(V y, const ChromaTerms<V>& terms, V alpha) {
    const V luma = MulLo(y - V::Splat(kLumaOffset), V::Splat(kLumaScale)) + V::Splat(kYCbCrHalf);
    return PackPixels(Sar<kYCbCrBits>(luma + terms.blue), Sar<kYCbCrBits>(luma + terms.green),
                      Sar<kYCbCrBits>(luma + terms.red), alpha);
}

}  // namespace grey_ycbcr_lanes

}  // namespace kxipp
