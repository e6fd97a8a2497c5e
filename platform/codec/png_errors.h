// libpng's error and warning handlers for our reader and writer: an error jumps back to the
// setjmp of the function that drives libpng (libpng must never return from its error handler),
// and warnings are dropped.
#pragma once

#include <png.h>

namespace kxcodec {

[[noreturn]] inline void PngJumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
inline void PngIgnoreWarning(png_structp, png_const_charp) {}

}  // namespace kxcodec
