// The image codec layer: decodes the first image of a file and encodes one image as a chosen
// file type, over well-kept codec libraries (and our own BMP reader and PDF writer).
//
// Colour management: none; pixels are taken as stored. Every decoder refuses, before it
// allocates, a picture whose 32-bit form would not fit the image object's limits.
//
// Reading (the format is found from the first bytes, never from the name). A file that starts
// as none of these is refused having read those bytes alone; otherwise it is read only as far
// as its decoder goes (to the end of the JPEG stream, of the WebP file's RIFF chunk, of the PNG's
// last chunk, of the GIF's first frame, of the BMP's pixels; TIFF where libtiff seeks), so
// what follows the picture is never read, nor the rest of a file whose header is refused.
// A file that starts as a JPEG but whose markers lead to no end of image is read whole, as
// TurboJPEG takes its stream in memory.
//   BMP   our own reader: 12-, 40-, 52-, 56-, 108- and 124-byte headers; 1, 4, 8, 16, 24, 32
//         bits; uncompressed, RLE4, RLE8, bit fields. 32-bit files without bit fields load
//         opaque (the fourth byte is unused); alpha comes from an alpha mask only. Pixels that
//         run-length data skips are transparent black; runs past a row's end are dropped.
//   JPEG  TurboJPEG; any warning (a truncated or damaged stream) refuses the file. CMYK and
//         YCCK are taken as Adobe writes them (inverted): red = C x K / 255.
//   PNG   libpng: every colour type and depth; 16 bits scaled to 8 with rounding.
//   GIF   giflib: the first frame on a transparent canvas the size of the logical screen.
//   TIFF  libtiff's RGBA interface: the first directory, orientation flips applied. A file of
//         which libtiff, or a codec it calls, drops something (a tag it cannot read, a strip
//         cut short) is refused; warnings that lose nothing (an unknown tag) refuse nothing.
//   WebP  libwebp: the first frame (of an animation too) on a transparent canvas.
// Writing:
//   BMP   24 bits (BI_RGB); with alpha, 32 bits in a 108-byte header with an alpha mask.
//   JPEG  quality 90, 4:2:0 chroma; alpha dropped.
//   PNG   RGB or RGBA, 8 bits, straight alpha.
//   GIF   the picture's own colours when there are at most 256, else a median-cut palette
//         (our own quantiser, 5 bits a channel); with alpha, pixels of alpha below 128 take
//         the transparent index 255 (and no part in the palette) and the rest are opaque.
//   TIFF  RGB or RGBA (unassociated alpha), Deflate with the horizontal predictor.
//   PDF   one page of width x height points showing the picture, Flate-compressed; alpha as the
//         image's soft mask.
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

// Where a decoder writes a picture: 4 * width bytes a row with no gap between rows, top-down or
// (bottomUp) bottom-up, the pixels as in DecodedImage.
struct PictureBlock {
    uint8_t* bytes = nullptr;
    int width = 0;
    int height = 0;
    bool bottomUp = false;

    size_t RowBytes() const { return size_t{4} * static_cast<size_t>(width); }
    size_t PixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    size_t ByteCount() const { return RowBytes() * static_cast<size_t>(height); }
    // Picture row y, counted from the top.
    uint8_t* Row(int y) const { return bytes + RowBytes() * static_cast<size_t>(bottomUp ? height - 1 - y : y); }
};

// Gives a decoder its block (once, when the picture's size is known), so that a caller can
// have the pixels land in memory of its own, in its own row order. The block stays the
// allocator's whether or not the decode succeeds; a failed decode may have written into it.
class PictureAllocator {
public:
    // Room for width x height pixels (zeroed when asked); bytes is null when the memory
    // cannot be had.
    virtual PictureBlock Allocate(int width, int height, bool zeroed) = 0;

protected:
    ~PictureAllocator() = default;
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

// The same decodes into the allocator's block; false when the picture is not wholly there.
bool DecodeFile(const char* path, int64_t maxPixels, PictureAllocator& target);
bool DecodeMemory(const uint8_t* data, size_t size, int64_t maxPixels, PictureAllocator& target);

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
