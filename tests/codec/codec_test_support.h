// Shared pieces of the codec tests: a private temporary folder, test pictures, file helpers.
#pragma once

#include "codec.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace codec_test {

using test_support::TempFolder;

// A picture of width x height in the given layout, rows tightly packed top-down: smooth
// gradients, with alpha varying over the whole range for Bgra32Straight.
struct Picture {
    int width = 0;
    int height = 0;
    kxcodec::PixelLayout layout = kxcodec::PixelLayout::Bgr24;
    std::vector<uint8_t> bytes;

    kxcodec::EncodeSource Source() const;
    int Channels() const { return layout == kxcodec::PixelLayout::Bgr24 ? 3 : 4; }
};
Picture MakeGradient(int width, int height, kxcodec::PixelLayout layout);

// What decoding the picture should give: premultiplied blue, green, red, alpha.
std::vector<uint8_t> ExpectedBgra(const Picture& picture);

std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The decoded pixels as a vector, for comparisons.
std::vector<uint8_t> PixelsOf(const kxcodec::DecodedImage& image);

// Largest difference of any byte of two equally long buffers.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Mean absolute difference of the bytes of two equally long buffers.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);

// Runs a shell command and gives its exit status.
int RunCommand(const std::string& command);

}  // namespace codec_test
