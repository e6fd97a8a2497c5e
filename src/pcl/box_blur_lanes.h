// The box blur's vector pieces, written once over a register type V of 32-bit lanes
// (colour/lanes32_*.h) that holds V::kCount / 4 pixels' sums: the column update, and the
// division of windows, exact through a reciprocal; and the one-pixel step of the output row in
// Lanes4, on which the SSE2 form runs and the AVX2 form ends its rows. A form includes this after
// its register type; the AVX2 form inside its target region.
#pragma once

#include "pcl/box_blur_core.h"
#include "pcl/box_blur_scalar.h"

#include <cstdint>

namespace rastrelle::box_rows {

namespace {

using kxipp::Lanes4;

// Lane patterns of two pixels' sums (blue, green, red, weight): a register loads what it holds.
inline constexpr int32_t kPlusMinus = int32_t(0xFFFF0001);  // 16-bit halves +1, -1
alignas(32) inline constexpr int32_t kColourLanes[8] = {-1, -1, -1, 0, -1, -1, -1, 0};
alignas(32) inline constexpr int32_t kColourSigns[8] = {kPlusMinus, kPlusMinus, kPlusMinus, 0,
                                                        kPlusMinus, kPlusMinus, kPlusMinus, 0};
alignas(32) inline constexpr int32_t kWeightSigns[8] = {0, 0, 0, kPlusMinus, 0, 0, 0, kPlusMinus};

template <class V>
V Lanes(const int32_t (&pattern)[8]) {
    return V::Load(reinterpret_cast<const uint8_t*>(pattern));
}

inline const uint8_t* AsBytes(const int32_t* sums) { return reinterpret_cast<const uint8_t*>(sums); }
inline uint8_t* AsBytes(int32_t* sums) { return reinterpret_cast<uint8_t*>(sums); }

// pairs: the bytes of entering and leaving pixels interleaved in 16-bit halves (b b' g g' r r' a a').
// The change of their sums: colour times weight gained less colour times weight lost, and the
// weight's own change.
template <class V>
V WeightedChange(V pairs, V colourSigns, V weightSigns) {
    return Madd(pairs, AddHalves(MulHalves(LastOfFour(pairs), colourSigns), weightSigns));
}

// For each of count columns: sums += weighted(enter) - weighted(leave), V::kCount / 2 columns a step.
template <class V>
void UpdateColumns(int32_t* sums, const uint8_t* enter, const uint8_t* leave, int count) {
    constexpr int kColumns = V::kCount / 2;
    const V colourSigns = Lanes<V>(kColourSigns), weightSigns = Lanes<V>(kWeightSigns);
    int c = 0;
    for (; c + kColumns <= count; c += kColumns) {
        V first, second;
        V::LoadInterleavedBytes(enter + 4 * c, leave + 4 * c, first, second);
        int32_t* lanes = sums + 4 * c;
        Store(AsBytes(lanes), V::Load(AsBytes(lanes)) + WeightedChange(first, colourSigns, weightSigns));
        Store(AsBytes(lanes + V::kCount),
              V::Load(AsBytes(lanes + V::kCount)) + WeightedChange(second, colourSigns, weightSigns));
    }
    UpdateColumnsScalar(sums + 4 * c, enter + 4 * c, leave + 4 * c, count - c);
}

// What the division of windows' sums gives, lane by lane: colours by the weight (0 for no
// weight), the weight by area. The reciprocal's estimate is within 2^-11 of the quotient's
// relative size, so for quotients up to 256 it is off by at most one and one correction
// step against the remainder makes it the truncated quotient for every numerator.
template <class V>
struct WindowDivision {
    V colours;  // all ones in the colour lanes
    V area;     // n * n in the weight lanes, 0 elsewhere

    explicit WindowDivision(int n)
        : colours(Lanes<V>(kColourLanes)), area(Select(colours, V::Splat(0), V::Splat(n * n))) {}

    V Quotients(V windows) const {
        const V divisors = (LastOfFour(windows) & colours) | area;
        V q = EstimatedQuotients(windows, divisors);
        const V rest = windows - MulLo(q, divisors);
        q = q + Sar<31>(rest);  // one less for a negative remainder
        q = q - Gt(rest, divisors - V::Splat(1));
        return q & Gt(divisors, V::Splat(0));  // divisors are never negative
    }

    // The weight lanes of q through the shadow ramp: 0 below 128, else 2 * A - 256.
    V Ramp(V q) const {
        const V ramped = (q + q - V::Splat(2 * kRampStart)) & Gt(q, V::Splat(kRampStart - 1));
        return Select(colours, q, ramped);
    }
};

template <class V, BoxAlpha Alpha>
V Finished(const WindowDivision<V>& division, V windows) {
    const V q = division.Quotients(windows);
    if constexpr (Alpha == BoxAlpha::kShadowRamp) return division.Ramp(q);
    return q;
}

inline Lanes4 LoadSums(const int32_t* sums) { return Lanes4::Load(AsBytes(sums)); }

// The window before pixel 0: columns 0 .. n - 2.
inline Lanes4 FirstWindow(const int32_t* sums, int n) {
    Lanes4 window = Lanes4::Splat(0);
    for (int c = 0; c + 1 < n; ++c) window = window + LoadSums(sums + 4 * c);
    return window;
}

// The window of pixel x from the one before it: it gains column x + n - 1 and loses column x - 1.
inline Lanes4 NextWindow(Lanes4 window, const int32_t* sums, int n, int x) {
    return window + (LoadSums(sums + 4 * (x + n - 1)) - LoadSums(sums + 4 * (x - 1)));
}

// Pixels from .. width - 1 one at a time, from the window before pixel from.
template <BoxAlpha Alpha>
void PixelByPixel(Lanes4 window, const int32_t* sums, int n, int from, int width, uint8_t* out) {
    const WindowDivision<Lanes4> division(n);
    for (int x = from; x < width; ++x) {
        window = NextWindow(window, sums, n, x);
        StoreBytes(out + 4 * x, Finished<Lanes4, Alpha>(division, window));
    }
}

// The output row of a form whose own rows are Row<Alpha>(sums, n, width, out).
template <template <BoxAlpha> class Row>
void WriteRowOf(const int32_t* sums, int n, int width, BoxAlpha alpha, uint8_t* out) {
    if (alpha == BoxAlpha::kMean)
        Row<BoxAlpha::kMean>::Write(sums, n, width, out);
    else
        Row<BoxAlpha::kShadowRamp>::Write(sums, n, width, out);
}

}  // namespace

}  // namespace rastrelle::box_rows
