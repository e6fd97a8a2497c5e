// Median-cut colour quantisation: a palette of at most a given number of colours for a
// picture, and each pixel's index into it. It keeps no state outside its arguments, so any
// number of threads may quantise at once.
#pragma once

#include <cstdint>
#include <vector>

namespace kxcodec {

struct PaletteColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

struct QuantisedPicture {
    std::vector<uint8_t> indices;  // one a pixel
    std::vector<PaletteColour> palette;
};

// Pixels are given as 0xRRGGBB; one with kLeftOut set takes no part in the palette (its index
// is 0, for the caller to replace).
inline constexpr uint32_t kLeftOut = 1u << 24;

// A picture of at most maxColours (1 to 256) distinct colours keeps them exactly. Otherwise
// the colours, counted on 5 bits a channel, are cut into boxes: each time the box with the
// largest squared error is split at its pixels' median along the channel of largest variance.
// Each box gives its pixels' mean colour, and each pixel takes the palette colour nearest its
// cell's mean.
QuantisedPicture MedianCut(const std::vector<uint32_t>& pixels, int maxColours);

}  // namespace kxcodec
