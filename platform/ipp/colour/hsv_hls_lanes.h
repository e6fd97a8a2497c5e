// The HSV and HLS conversions of colour/ipp_hsv_hls.cpp on lanes of pixels (V is Lanes4 or
// Lanes8), one pixel of bytes 0, 1, 2 per lane, without branches or divisions. Each kernel gives,
// for every one of the 2^24 colours, the bytes the scalar conversion gives (the tests compare all).
//
// - Every division of RGB to HSV and HLS has the form floor(a / m) with 1 <= m <= 255 and
//   a <= 255.5 m (the rounded ratios halve their numerator and denominator), which
//   (a * ceil(2^24 / m)) >> 24 gives exactly within 32 bits; entry 0 of the table is 0, so a grey
//   pixel, whose numerators are all below its denominators, gets hue and saturation 0 unasked.
// - HSV and HLS to RGB divide levels below 2^24 by 65025: floor(n / 65025) = (n * kBy65025) >> 40
//   for every n < 2^24, with a 64-bit product. The sector formulas become one piecewise-linear
//   profile per channel, read at the channel's place on the hue circle, so no pixel chooses among
//   branches.
#pragma once

#include "colour/pixel_lanes.h"

#include <array>
#include <cstdint>

namespace kxipp {

namespace hsv_hls_lanes {

inline constexpr int kReciprocalBits = 24;

// ceil(2^24 / m) for m = 1..255; entry 0 is 0.
inline constexpr std::array<uint32_t, 256> kReciprocals = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t m = 1; m < table.size(); ++m) table[m] = ((uint32_t{1} << kReciprocalBits) + m - 1) / m;
    return table;
}();

inline constexpr int kBy65025Bits = 40;
inline constexpr uint32_t kBy65025 = 16909061;  // ceil(2^40 / 65025)

inline constexpr int32_t kFull = 255;
inline constexpr int32_t kHalfOf65025 = 32512;  // rounds n / 65025 to nearest: no n lies halfway
inline constexpr int32_t kTurn6 = 6 * kFull;    // a full turn of the hue, in sixths of 255

// floor(a / m) for lanes with 0 <= m <= 255 and a <= 255.5 m (0 where m is 0).
template <typename V>
V DivideSmall(V a, V m) {
    return Shr<kReciprocalBits>(MulLo(a, V::Gather(kReciprocals.data(), m)));
}

// n / 65025 rounded to nearest, for 0 <= n + kHalfOf65025 < 2^24.
template <typename V>
V Round65025(V n) {
    return MulShr<kBy65025Bits>(n + V::Splat(kHalfOf65025), V::Splat(static_cast<int32_t>(kBy65025)));
}

// The extremes and hue of the colours in bytes 0, 1, 2 (R, G, B).
template <typename V>
struct Chroma {
    V top, bottom, delta, hue;
};

template <typename V>
Chroma<V> ChromaOf(V pixels) {
    const V r = ByteLane<0>(pixels), g = ByteLane<1>(pixels), b = ByteLane<2>(pixels);
    const V mask = V::Splat(0xFF);
    const V top = MaxBytes(MaxBytes(pixels, Shr<8>(pixels)), Shr<16>(pixels)) & mask;
    const V bottom = MinBytes(MinBytes(pixels, Shr<8>(pixels)), Shr<16>(pixels)) & mask;
    const V delta = top - bottom;
    // The hue in sixths of a turn times delta, from the largest byte, red first, then green:
    // g - b (plus a turn if negative), 2 delta + b - r, or 4 delta + r - g.
    const V zero = V::Splat(0);
    const V redTop = Eq(r, top), greenTop = Eq(g, top);
    const V plus = Select(redTop, g, Select(greenTop, b, r));
    const V minus = Select(redTop, b, Select(greenTop, r, g));
    const V base = Select(redTop, zero, Select(greenTop, Shl<1>(delta), Shl<2>(delta)));
    V sixths = base + plus - minus;
    sixths = sixths + (Gt(zero, sixths) & (Shl<1>(delta) + Shl<2>(delta)));
    // round(255 sixths / (6 delta)) = floor((85 sixths + delta) / 2 / delta)
    const V hue = DivideSmall(Shr<1>(Madd(sixths, V::Splat(kFull / 3)) + delta), delta);
    return {top, bottom, delta, hue};
}

// round(255 delta / m) = floor((255 delta + m / 2) / m), for delta <= m.
template <typename V>
V SaturationOver(V delta, V m) {
    return DivideSmall(Madd(delta, V::Splat(kFull)) + Shr<1>(m), m);
}

template <typename V>
V RgbToHsv(V pixels) {
    const Chroma<V> c = ChromaOf(pixels);
    return Bytes(c.hue, SaturationOver(c.delta, c.top), c.top);
}

template <typename V>
V RgbToHls(V pixels) {
    const Chroma<V> c = ChromaOf(pixels);
    const V sum = c.top + c.bottom;
    const V lightness = Shr<1>(sum + V::Splat(1));
    // The saturation's denominator: the sum, or 2 - the sum above half lightness.
    const V m = Select(Gt(sum, V::Splat(kFull)), V::Splat(2 * kFull) - sum, sum);
    return Bytes(c.hue, lightness, SaturationOver(c.delta, m));
}

// A hue place in sixths of 255 (0 <= place < 2 turns) brought into one turn.
template <typename V>
V WithinTurn(V place) {
    return place - (Gt(place, V::Splat(kTurn6 - 1)) & V::Splat(kTurn6));
}

// HSV: red at place p of the hue circle (sixths of 255) is V at the top level, minus
// round(V S X / 255^2) with X = 255 - profile(p), the profile 255 in the sectors where red is the
// largest channel, 0 where it is the smallest, and linear between; green and blue read it four and
// two sectors on.
template <typename V>
V HsvChannel(V v, V vs, V place) {
    const V p = WithinTurn(place);
    const V profile = ClampByte(MaxSmall(V::Splat(2 * kFull) - p, p - V::Splat(4 * kFull)));
    return v - Round65025(MulLo(vs, V::Splat(kFull) - profile));
}

template <typename V>
V HsvToRgb(V pixels) {
    const V h = ByteLane<0>(pixels), s = ByteLane<1>(pixels), v = ByteLane<2>(pixels);
    const V vs = Madd(v, s);
    const V place = Madd(h, V::Splat(6));
    return Bytes(HsvChannel(v, vs, place), HsvChannel(v, vs, place + V::Splat(4 * kFull)),
                 HsvChannel(v, vs, place + V::Splat(2 * kFull)));
}

// HLS: with m2 = 255 L + S g and m1 = 255 L - S g (g = min(L, 255 - L)), a channel's level is
// m1 + (m2 - m1) t / 255 for the profile t at its hue h (rising over one sector, 255 over two,
// falling over one), that is 255 L + S g (2t - 255) / 255; red reads the hue a third of a turn
// on, blue a third back.
template <typename V>
V HlsChannel(V level, V sg, V h) {
    const V six = Madd(h, V::Splat(6));
    const V t = ClampByte(MinSmall(six, V::Splat(4 * kFull) - six));
    return Round65025(level + Madd(sg, Shl<1>(t) - V::Splat(kFull)));
}

template <typename V>
V HlsToRgb(V pixels) {
    const V h = ByteLane<0>(pixels), l = ByteLane<1>(pixels), s = ByteLane<2>(pixels);
    const V sg = Madd(s, MinSmall(l, V::Splat(kFull) - l));
    const V level = MulLo(l, V::Splat(kFull * kFull));
    const V third = V::Splat(kFull / 3), full = V::Splat(kFull), zero = V::Splat(0);
    const V red = h + third - (Gt(h + third, full) & full);
    const V blue = h - third + (Gt(zero, h - third) & full);
    return Bytes(HlsChannel(level, sg, red), HlsChannel(level, sg, h), HlsChannel(level, sg, blue));
}

}  // namespace hsv_hls_lanes

}  // namespace kxipp
