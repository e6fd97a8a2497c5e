// A small 4-channel pixel block for the primitives' tests.
#pragma once

#include <ipp_types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using Pixel = std::array<Ipp8u, 4>;

// Rows lie step bytes apart, with padding after the pixels, so a primitive that ignores the step
// reads or writes the wrong place. Three pixels with the default padding give a step of 20.
struct C4Buffer {
    int width;
    int height;
    // Must stay declared before bytes: members are initialised in declaration order, and bytes is
    // sized from step.
    int step;
    std::vector<Ipp8u> bytes;

    C4Buffer(int w, int h, Pixel fill = {0, 0, 0, 0}, int padding = 8)
        : width(w), height(h), step(4 * w + padding), bytes(static_cast<std::size_t>(step) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, fill);
    }
    Ipp8u* Data() { return bytes.data(); }
    IppiSize Size() const { return {width, height}; }
    IppiRect Rect() const { return {0, 0, width, height}; }
    // Coordinates are not checked; an x just past the width reads padding.
    Pixel At(int x, int y) const {
        const Ipp8u* p = bytes.data() + y * step + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Pixel v) {
        Ipp8u* p = bytes.data() + y * step + 4 * x;
        for (int c = 0; c < 4; ++c) p[c] = v[c];
    }
    // Pixel (x, y) takes value f(x, y) in every channel.
    template <typename F>
    void FillWith(F f) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Ipp8u v = static_cast<Ipp8u>(f(x, y));
                Set(x, y, {v, v, v, v});
            }
    }
};

// Alpha gets the value too, so Grey(99) is not opaque.
inline Pixel Grey(Ipp8u v) { return {v, v, v, v}; }
