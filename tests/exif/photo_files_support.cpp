/*
 * Supplies the file-based tests with pictures, file access and a way to run shell commands.
 * MakeJpeg paints a pattern, encodes it to a temporary file and reads the bytes back;
 * ExpectPicture decodes such bytes in memory and compares them row by row with a stored image.
 * Encoder and decoder are the project's own, so a comparison covers the path of the thumbnail and
 * not the quality of the codec.
 */
#include "exif/photo_files.h"

#include <rastrelle/handles.h>

#include "codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace exif_test {

// Widens byte by byte, which is right only for ASCII paths.
std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
}

// A file that cannot be opened gives nothing, while an empty one gives an empty vector.
std::optional<Bytes> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes MakeJpeg(int width, int height) {
    Bytes pixels(size_t(3) * width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[3 * (size_t(y) * width + x)];
            // Two channels ramp along x and y and stay below 255; the third cycles through 40 to
            // 75. A flipped or shifted picture therefore does not match.
            p[0] = uint8_t(255 * x / width), p[1] = uint8_t(255 * y / height), p[2] = uint8_t(40 + 5 * ((x + y) % 8));
        }
    }
    kxcodec::EncodeSource source;
    source.firstRow = pixels.data();
    source.stride = 3 * width;
    source.width = width;
    source.height = height;
    source.layout = kxcodec::PixelLayout::Bgr24;
    TempFolder folder;
    const std::string path = folder.File("picture.jpg");
    EXPECT_TRUE(kxcodec::EncodeFile(path.c_str(), kxcodec::FileType::Jpeg, source));
    return ReadFile(path).value_or(Bytes());
}

void ExpectPicture(void* image, const Bytes& jpeg) {
    kxcodec::DecodedImage expected;
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(kxcodec::DecodeMemory(jpeg.data(), jpeg.size(), expected));
    ASSERT_EQ(DIGetBitCount(image), 32);
    ASSERT_EQ(DIGetWidth(image), expected.width);
    ASSERT_EQ(DIGetHeight(image), expected.height);
    const size_t rowBytes = size_t{4} * expected.width;
    for (int y = 0; y < expected.height; ++y) {
        // Row 0 of the decoded picture is the last stored row.
        const uint8_t* stored = DIGetBits(image) + size_t(expected.height - 1 - y) * DIGetPitch(image);
        ASSERT_EQ(std::memcmp(stored, expected.pixels.get() + y * rowBytes, rowBytes), 0) << "row " << y;
        for (size_t x = 3; x < rowBytes; x += 4) ASSERT_EQ(stored[x], 255);
    }
}

std::optional<std::string> RunTool(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    // Reads by count, so zero bytes in binary output such as a thumbnail survive.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // A nonzero exit status discards whatever was printed.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

}  // namespace exif_test
