// Reference results for the filters' tests: pixel values from a fixed formula, and the filters
// computed directly from their definitions.
#pragma once

#include "c4_buffer.h"

#include <algorithm>
#include <vector>

// A value in 0..255 that varies irregularly with the position and channel.
inline Ipp8u Scrambled(int x, int y, int c) {
    return static_cast<Ipp8u>((x * 37 + y * 101 + c * 59 + x * y * 13) % 256);
}

inline C4Buffer ScrambledBuffer(int w, int h) {
    C4Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Set(x, y, {Scrambled(x, y, 0), Scrambled(x, y, 1), Scrambled(x, y, 2), Scrambled(x, y, 3)});
    return b;
}

// The bytes of channel c over the mask placed for output (x, y) of a region starting at (rx, ry).
inline std::vector<int> MaskValues(const C4Buffer& b, int rx, int ry, int x, int y, IppiSize mask, IppiPoint anchor,
                                   int c) {
    std::vector<int> values;
    for (int j = 0; j < mask.height; ++j)
        for (int i = 0; i < mask.width; ++i) values.push_back(b.At(rx + x - anchor.x + i, ry + y - anchor.y + j)[c]);
    return values;
}
