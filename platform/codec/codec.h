// The image codec layer: decodes the first image of a file and encodes one image as a chosen
// file type, over well-kept codec libraries (and our own BMP reader and PDF writer).
//
// Colour management: none; pixels are taken as stored. Every decoder refuses, before it
// allocates, a picture whose 32-bit form would not fit the image object's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kxcodec {

// A decoded picture: rows top-down, 4 bytes a pixel in the order blue, green, red, alpha,
// colour premultiplied by alpha, alpha 255 wherever the file has no transparency.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::unique_ptr<uint8_t[]> pixels;  // 4 * width * height bytes
};

// Whether a picture of width x height fits the image object at 32 bits per pixel.
bool FitsImageLimits(int64_t width, int64_t height);

// Decode the first image of a file (by its UTF-8 path) or of a block of memory. On failure
// (unreadable, unknown format, corrupt, truncated, too large) they return false and leave out
// untouched.
bool DecodeFile(const char* path, DecodedImage& out);
bool DecodeMemory(const uint8_t* data, size_t size, DecodedImage& out);

// DecodeMemory that also refuses pictures of more than maxPixels pixels (a tighter budget for
// callers such as fuzzers, which must not spend the whole image limit on one input).
bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, DecodedImage& out);

enum class FileType { Bmp, Jpeg, Png, Gif, Tiff, Pdf };

enum class PixelLayout {
    Bgr24,           // blue, green, red: no alpha
    Bgra32Straight,  // blue, green, red, alpha, alpha not premultiplied
};

// The pixels to encode: firstRow is the top row of the picture; consecutive picture rows are
// stride bytes apart (negative for rows stored bottom-up).
struct EncodeSource {
    const uint8_t* firstRow = nullptr;
    ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Bgr24;
};

// Writes the file whole or not at all: on any failure no file (and no partial file) is left
// at path, and an existing file there is untouched.
bool EncodeFile(const char* path, FileType type, const EncodeSource& source);

}  // namespace kxcodec
