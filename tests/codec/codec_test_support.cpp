/*
 * Builds known pictures, turns files and decoded images into byte vectors, and measures how far
 * two such vectors lie apart. A picture made here goes to the encoder through Source, and PixelsOf
 * the decoded file is then compared with ExpectedBgra of the picture, both premultiplied and four
 * bytes a pixel. The two difference helpers report unequal sizes as gtest failures and then go on
 * with the common part.
 */
#include "codec_test_support.h"

#include "premultiply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace codec_test {

// The source points into bytes, so the picture must outlive it and keep its vector unresized. Rows
// have no padding: 37 Bgr24 pixels give a stride of 111.
kxcodec::EncodeSource Picture::Source() const {
    return {bytes.data(), static_cast<ptrdiff_t>(width) * Channels(), width, height, layout};
}

Picture MakeGradient(int width, int height, kxcodec::PixelLayout layout) {
    Picture p{width, height, layout, {}};
    p.bytes.resize(static_cast<size_t>(width) * height * p.Channels());
    uint8_t* out = p.bytes.data();
    for (int y = 0; y < height; ++y) {
        // The max guards prevent a division by zero when the picture is one pixel wide or high.
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<uint8_t>(x * 255 / std::max(1, width - 1));
            *out++ = static_cast<uint8_t>(y * 255 / std::max(1, height - 1));
            *out++ = static_cast<uint8_t>((x + y) * 127 / std::max(1, width + height - 2) + 64);
            // Alpha wraps at 256, which gives hard jumps too: x = 36, y = 1 makes 265, stored as
            // 9.
            if (p.Channels() == 4) *out++ = static_cast<uint8_t>((x * 7 + y * 13) % 256);
        }
    }
    return p;
}

std::vector<uint8_t> ExpectedBgra(const Picture& picture) {
    std::vector<uint8_t> bgra;
    const int channels = picture.Channels();
    for (size_t i = 0; i < picture.bytes.size(); i += channels) {
        const uint8_t a = channels == 4 ? picture.bytes[i + 3] : 255;
        for (int c = 0; c < 3; ++c) bgra.push_back(kxcodec::Premultiply(picture.bytes[i + c], a));
        bgra.push_back(a);
    }
    return bgra;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> PixelsOf(const kxcodec::DecodedImage& image) {
    const uint8_t* p = image.pixels.get();
    return {p, p + static_cast<size_t>(image.width) * image.height * 4};
}

int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    int worst = 0;
    // The bytes promote to int, so a difference can go negative before abs.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    double sum = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
    return a.empty() ? 0 : sum / static_cast<double>(a.size());
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    // A command that did not exit normally, such as one killed by a signal, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace codec_test
