#include "decoders.h"
#include "png_errors.h"
#include "premultiply.h"

#include <png.h>

#include <climits>

namespace kxcodec {
namespace {

void ReadFromSource(png_structp png, png_bytep target, size_t length) {
    auto* source = static_cast<SourceReader*>(png_get_io_ptr(png));
    if (source->Read(target, length) != length) png_error(png, "truncated");
}

struct PngReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadGuard() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Asks libpng for 8-bit blue, green, red, alpha whatever the file holds; returns whether the
// file has transparency (an alpha channel or a tRNS chunk).
bool RequestBgra8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!alpha) png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
    return alpha;
}

// Everything that libpng can jump out of lives here, with no object that needs destroying.
bool ReadPng(png_structp png, png_infop info, const DecodeInput& in) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const bool alpha = RequestBgra8(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;
    PictureBlock picture;
    if (!AllocatePicture(in, width, height, false, picture)) return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < picture.height; ++y) png_read_row(png, picture.Row(y), nullptr);
    }
    png_read_end(png, nullptr);  // a file cut short after its pixels is still refused
    if (alpha) PremultiplyBgra(picture.bytes, picture.PixelCount());
    return true;
}

}  // namespace

bool DecodePng(const DecodeInput& in) {
    PngReadGuard guard;
    guard.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngJumpOnError, PngIgnoreWarning);
    if (!guard.png) return false;
    guard.info = png_create_info_struct(guard.png);
    if (!guard.info) return false;
    SourceReader source{in.source};
    png_set_read_fn(guard.png, &source, ReadFromSource);
    png_set_user_limits(guard.png, INT32_MAX, INT32_MAX);
    // Only IHDR, PLTE, tRNS, IDAT and IEND matter to the pixels; every other chunk is passed
    // over without being stored, so none (a text chunk claiming a gigabyte, say) makes libpng
    // set memory aside for it.
    png_set_keep_unknown_chunks(guard.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    return ReadPng(guard.png, guard.info, in);
}

}  // namespace kxcodec
