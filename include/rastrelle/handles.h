/* The image handle interface.
 *
 * A handle is an untyped pointer to an image object; null means no image. Images made by the
 * library belong to the caller, who releases them with DIDestroy. Pointers returned by
 * DIGetBitmapInfo and DIGetBits are borrowed: they stay valid until the image is given other
 * geometry or destroyed. Pixel rows are stored bottom-up (see <rastrelle/dib_image.h>). */
#ifndef RASTRELLE_HANDLES_H
#define RASTRELLE_HANDLES_H

#include <rastrelle/export.h>
#include <rastrelle/types.h>

RASTRELLE_BEGIN_C

/* A new empty image. */
RASTRELLE_API void* DICreate(void);
/* Destroys the image; a null handle is ignored. */
RASTRELLE_API void DIDestroy(void* handle);
/* Gives the image its geometry (see DibImage::Create); 0 for a null handle. */
RASTRELLE_API int DISetContent(void* handle, int width, int height, int bitCount);
/* The header block: BITMAPINFOHEADER and colour table (borrowed). */
RASTRELLE_API BITMAPINFOHEADER* DIGetBitmapInfo(void* handle);
/* The first byte of the pixel block, which is the bottom row (borrowed). */
RASTRELLE_API unsigned char* DIGetBits(void* handle);
RASTRELLE_API int DIGetPitch(void* handle);
RASTRELLE_API int DIGetBitCount(void* handle);
RASTRELLE_API int DIGetWidth(void* handle);
RASTRELLE_API int DIGetHeight(void* handle);
/* Bytes of the header with its colour table. */
RASTRELLE_API int DIGetBitmapInfoSize(void* handle);
/* Bytes of the pixel rows (biSizeImage). */
RASTRELLE_API int DIGetDataSize(void* handle);
/* A new image copied from a caller's bitmap (header with colour table, then pixels; a null
 * bits means the pixels follow the colour table). Never null; a null or unusable header
 * gives an empty image. */
RASTRELLE_API void* DICreateIndirect(unsigned char* info, unsigned char* bits);

RASTRELLE_END_C

#ifdef __cplusplus
/* Copies src into dst: 1 done, 0 for a null handle or a target that could not take the
 * source's geometry. */
RASTRELLE_API int DICopyImage(void* dst, void* src);
/* There are no platform bitmaps here: always null. */
RASTRELLE_API void* DICreateHBitmap(void* handle);
#endif

#endif
