// Our median-cut quantiser: exact palettes for few colours, transparent pixels kept out, and a
// photograph's error no worse than giflib's quantiser gives on the same pixels.
#include "median_cut.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

using kxcodec::kLeftOut;
using kxcodec::MedianCut;
using kxcodec::PaletteColour;
using kxcodec::QuantisedPicture;

uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

uint32_t RgbOf(const PaletteColour& c) { return Rgb(c.red, c.green, c.blue); }

// Shift 16 gives red, 8 green and 0 blue, matching Rgb.
int Channel(uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); }

// Sum of squared channel differences between each counted pixel and its palette colour.
double SquaredError(const std::vector<uint32_t>& pixels, const std::vector<uint8_t>& indices,
                    const std::vector<uint32_t>& palette) {
    double sum = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Left-out pixels have no colour to match, so their palette entry does not count towards
        // the error.
        if (pixels[i] & kLeftOut) continue;
        for (int shift : {0, 8, 16}) {
            const int d = Channel(pixels[i], shift) - Channel(palette[indices[i]], shift);
            sum += d * d;
        }
    }
    return sum;
}

// Holds for left-out pixels as well: they too get an index, and it must lie inside the palette.
// The tests look up palette[index] without a check of their own and rely on this.
void ExpectWellFormed(const QuantisedPicture& q, size_t pixels, int maxColours) {
    ASSERT_EQ(q.indices.size(), pixels);
    ASSERT_GE(q.palette.size(), 1u);
    ASSERT_LE(q.palette.size(), size_t(maxColours));
    for (uint8_t index : q.indices) ASSERT_LT(index, q.palette.size());
}

// Smooth light with sensor noise: far more than 256 colours.
std::vector<uint32_t> Photograph(int width, int height) {
    std::vector<uint32_t> pixels;
    // A fixed start value and wrapping unsigned arithmetic give the same noise on each run, so the
    // error comparison is repeatable.
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, hence a grain of -8 to 7. The low bits of such a
            // generator repeat after short periods and would show as a pattern.
            const int grain = int(noise >> 28) - 8;
            auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
            // Blue takes the grain with the opposite sign, so the noise shifts the hue and not
            // just the brightness. At x = 0 a grain of -8 would make red negative, which clamp
            // turns into 0.
            pixels.push_back(Rgb(clamp(x * 255 / width + grain), clamp(y * 255 / height + grain),
                                 clamp((x + y) * 200 / (width + height) + 30 - grain)));
        }
    }
    return pixels;
}

TEST(MedianCut, FewColoursAreKeptExactlyEvenInOneCell) {
    // 256 colours, pairs of which differ only below the 5 bits a channel that the cut counts on.
    std::vector<uint32_t> pixels;
    // Red runs through 0 to 255 once, so all 256 colours differ. For i = 5 the pair is (10, 250,
    // 40) and (11, 250, 41), whose upper five bits agree in all three channels.
    for (int i = 0; i < 128; ++i) {
        pixels.push_back(Rgb(i * 2, 255 - i, 8 * (i % 32)));
        pixels.push_back(Rgb(i * 2 + 1, 255 - i, 8 * (i % 32) + 1));
    }
    const QuantisedPicture q = MedianCut(pixels, 256);
    ExpectWellFormed(q, pixels.size(), 256);
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(RgbOf(q.palette[q.indices[i]]), pixels[i]) << i;
}

TEST(MedianCut, LeftOutPixelsTakeNoPartInThePalette) {
    std::vector<uint32_t> pixels = Photograph(40, 30);
    // The flagged pixels keep their photograph colours beside the flag, so if they were counted
    // the palette would grow past the two entries expected below.
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 7 != 0) pixels[i] |= kLeftOut;
    }
    pixels[0] = Rgb(10, 20, 30);
    // Multiples of 7 are odd and even by turns: pixel 7 gets (200, 100, 0), pixel 14 gets (10, 20,
    // 30) like pixel 0.
    for (size_t i = 7; i < pixels.size(); i += 7) pixels[i] = i % 2 ? Rgb(200, 100, 0) : Rgb(10, 20, 30);
    const QuantisedPicture q = MedianCut(pixels, 255);
    ExpectWellFormed(q, pixels.size(), 255);
    EXPECT_EQ(q.palette.size(), 2u);
    for (size_t i = 0; i < pixels.size(); i += 7) EXPECT_EQ(RgbOf(q.palette[q.indices[i]]), pixels[i]) << i;
}

TEST(MedianCut, PhotographErrorIsNoWorseThanGiflibs) {
    // With 255 colours one value of a byte index stays free, as a transparent entry needs.
    for (int colours : {16, 255, 256}) {
        SCOPED_TRACE(colours);
        const int width = 96, height = 64;
        const std::vector<uint32_t> pixels = Photograph(width, height);
        const QuantisedPicture ours = MedianCut(pixels, colours);
        ExpectWellFormed(ours, pixels.size(), colours);
        std::vector<uint32_t> ourPalette;
        for (const PaletteColour& c : ours.palette) ourPalette.push_back(RgbOf(c));

        std::vector<GifByteType> red, green, blue;
        for (uint32_t p : pixels) {
            red.push_back(GifByteType(Channel(p, 16)));
            green.push_back(GifByteType(Channel(p, 8)));
            blue.push_back(GifByteType(Channel(p, 0)));
        }
        // giflib reads the wanted number of colours from this variable and writes the resulting
        // number back, so it gets a copy.
        int theirColours = colours;
        std::vector<GifByteType> theirIndices(pixels.size());
        GifColorType theirMap[256] = {};
        ASSERT_EQ(GifQuantizeBuffer(width, height, &theirColours, red.data(), green.data(), blue.data(),
                                    theirIndices.data(), theirMap),
                  GIF_OK);
        std::vector<uint32_t> theirPalette;
        // All 256 entries are copied, the unused ones being zero, so that any byte index can be
        // looked up.
        for (const GifColorType& c : theirMap) theirPalette.push_back(Rgb(c.Red, c.Green, c.Blue));

        const double ourError = SquaredError(pixels, ours.indices, ourPalette);
        const double theirError = SquaredError(pixels, theirIndices, theirPalette);
        // Both sums are whole numbers of at most about 1.2 billion, which a double holds exactly,
        // so no tolerance is needed.
        EXPECT_LE(ourError, theirError) << "ours " << ourError << ", giflib " << theirError;
    }
}

TEST(MedianCut, AllLeftOutOrSingleColourGiveOneEntry) {
    // Nothing but left-out pixels, one colour twice, and no pixels at all: the palette must still
    // have one entry, not zero.
    const std::vector<uint32_t> cases[] = {{kLeftOut | Rgb(1, 2, 3), kLeftOut}, {Rgb(9, 9, 9), Rgb(9, 9, 9)}, {}};
    for (const std::vector<uint32_t>& pixels : cases) {
        const QuantisedPicture q = MedianCut(pixels, 256);
        ExpectWellFormed(q, pixels.size(), 256);
        EXPECT_EQ(q.palette.size(), 1u);
    }
}

}  // namespace
