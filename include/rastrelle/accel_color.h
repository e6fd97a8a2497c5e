/* Colour-space conversion of 32-bit pixels: grey, planar YCbCr 4:2:0 (called YUV420 here; planes Y,
 * Cb, Cr, the Cb plane passed as pU and the Cr plane as pV), HSV and HLS.
 *
 * The grey, HSV and HLS conversions read byte 0 of a pixel as red (so on this library's blue,
 * green, red, alpha pixels, blue and red trade places); the YCbCr conversions read byte 0 as blue.
 * Plane rows run from the picture's top. The caller allocates the planes: Y h rows of w samples,
 * Cb and Cr h / 2 rows of w / 2 samples (halves rounded down; an odd last column and row of the
 * picture are not converted), each row |step| bytes apart; a step of 0 reuses one row.
 *
 * Results are 1 done, 0 refused or failed (RGBToGray: a new image or null, which the caller
 * releases with DIDestroy). Refusals write and log nothing; a failure of the accelerated layer
 * logs one line through KXLogEx (libKX_Log). */
#ifndef RASTRELLE_ACCEL_COLOR_H
#define RASTRELLE_ACCEL_COLOR_H

#include <rastrelle/export.h>
#include <rastrelle/types.h>

RASTRELLE_BEGIN_C

/* One grey byte per pixel of a width x height buffer of 32-bit pixels (rows 4 x width bytes) into a
 * buffer of rows width bytes, in the caller's row order; 0 for a null buffer. */
RASTRELLE_API int RGB32ToGrayEx(unsigned char* gray, const unsigned char* rgba, int width, int height);
/* A new 32-bit image of the same size: each pixel's grey in bytes 0 to 2, alpha 255. */
RASTRELLE_API void* RGBToGray(void* image);

/* From a bottom-up 32-bit bitmap without gaps between rows; a header of another bit count or
 * without rows or columns is refused. A negative step is refused. */
RASTRELLE_API int RGBToYUV420Ex(unsigned char* pY, int yStep, unsigned char* pU, int uStep, unsigned char* pV,
                                int vStep, const BITMAPINFOHEADER* header, const unsigned char* bits);
RASTRELLE_API int RGBToYUV420(unsigned char* pY, int yStep, unsigned char* pU, int uStep, unsigned char* pV, int vStep,
                              void* image);
/* Back into the image: YUV420ToARGB keeps each pixel's alpha, YUV420ToRGB sets it to 255. */
RASTRELLE_API int YUV420ToARGB(void* image, const unsigned char* pY, int yStep, const unsigned char* pU, int uStep,
                               const unsigned char* pV, int vStep);
RASTRELLE_API int YUV420ToRGB(void* image, const unsigned char* pY, int yStep, const unsigned char* pU, int uStep,
                              const unsigned char* pV, int vStep);

/* dst (at least as wide and as high as src) is first filled with opaque black; then src's pixels
 * are converted into its first storage rows, alpha left 255. The HSV and HLS pixels hold
 * H, S, V and H, L, S in bytes 0 to 2, each scaled to 0..255 (hue 255 a full turn). dst may be
 * src: the colours are then read from a copy. */
RASTRELLE_API int HSVToRGB(void* dst, void* src);
RASTRELLE_API int RGBToHSV(void* dst, void* src);
RASTRELLE_API int HLSToRGB(void* dst, void* src);
RASTRELLE_API int RGBToHLS(void* dst, void* src);

RASTRELLE_END_C

#endif
