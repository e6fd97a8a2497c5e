/*
 * Compresses a picture to PNG through libpng, which sends its output to the caller's buffer by
 * callback. The outer function owns the libpng structures and the inner one makes the calls that
 * write the picture, so an error jumps to the inner setjmp, returns false and lets the guard clean
 * up.
 */
#include "encoders.h"
#include "png_errors.h"

#include <png.h>

namespace kxcodec {
namespace {

// A failed append has to become a libpng error, as the callback has no return value to report it.
void WriteToBytes(png_structp png, png_bytep data, size_t length) {
    if (!AppendBytes(*static_cast<Bytes*>(png_get_io_ptr(png)), data, length)) png_error(png, "out of memory");
}
// Given no flush function, libpng would use its default, which treats the io pointer as a FILE.
void FlushNothing(png_structp) {}

struct PngWriteGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriteGuard() { png_destroy_write_struct(&png, &info); }
};

// Everything that libpng can jump out of lives here, with no object that needs destroying.
bool WritePng(png_structp png, png_infop info, const EncodeSource& source) {
    if (setjmp(png_jmpbuf(png))) return false;
    const int colorType = HasAlpha(source) ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(source.width), static_cast<png_uint_32>(source.height), 8,
                 colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Makes libpng take the source's blue-first pixels as they are, without a swapped copy.
    png_set_bgr(png);
    for (int y = 0; y < source.height; ++y) png_write_row(png, SourceRow(source, y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool EncodePng(const EncodeSource& source, Bytes& out) {
    PngWriteGuard guard;
    guard.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpOnError, PngIgnoreWarning);
    if (!guard.png) return false;
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) return false;
    png_set_write_fn(guard.png, &out, WriteToBytes, FlushNothing);
    return WritePng(guard.png, guard.info, source);
}

}  // namespace kxcodec
