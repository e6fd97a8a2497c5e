/* Image files: the library's own BMP writer, and loading and saving through the image codec.
 *
 * Paths are wide strings (UTF-32 units), converted to UTF-8 for the file system. A path whose
 * UTF-8 form is longer than 2047 bytes is refused with 0: it is never cut short, so the library
 * never acts on a file other than the one named.
 *
 * Alpha, for hosts that keep transparency:
 *  - loading always gives a 32-bit image whose colour is premultiplied by alpha (blue, green
 *    and red are at most alpha), with alpha 255 wherever the file has no transparency;
 *  - saving a 32-bit image through the codec declares its alpha straight (not premultiplied).
 * So a half-transparent picture loaded and saved again stores its premultiplied colour as
 * straight colour and comes out darker; divide the colour by alpha before saving to keep it.
 *
 * Both writers replace the file whole or not at all: the bytes go to a private file in the same
 * folder, which takes the file's name only once everything was written (an existing regular
 * file keeps its permission bits). A failed write or encode returns 0 and leaves no partial file
 * and an existing file untouched. A path naming something other than a regular file (a folder,
 * a device, a pipe), or an existing file that the caller may not write (as an open for writing
 * would judge it for the process's effective user), is refused with 0.
 *
 * A load that fails (unreadable, not an image, corrupt, truncated, or a picture whose 32-bit
 * form exceeds the limits of the image object) returns 0 and leaves the target image unchanged.
 * A load into an image of the same size at 32 bits reuses its blocks. An image that cannot take
 * the picture gives 0 as its Create left it: empty when memory ran out; a GraphImage, whose Create
 * always refuses, is never loaded into and stays as it was. */
#ifndef RASTRELLE_IMAGE_FILES_H
#define RASTRELLE_IMAGE_FILES_H

#include <rastrelle/export.h>

#include <wchar.h>

RASTRELLE_BEGIN_C

/* Writes the image as an uncompressed BMP file of any bit count (see DibImage::Save); 0 for a
 * null handle or an image without pixels. A null path is the empty path, which is refused. */
RASTRELLE_API int DISave(void* handle, const wchar_t* path);
/* Encodes a 24- or 32-bit image as the type the MIME string names, matched exactly and
 * case-sensitively: "image/bmp", "image/jpeg", "image/png", "image/gif", "image/tiff" or
 * "image/pdf". Any other string, any other bit count, or a null argument gives 0. */
RASTRELLE_API int DISaveEx(void* handle, const wchar_t* path, const wchar_t* mime);
/* Loads the first image of a file (BMP, JPEG, PNG, GIF, TIFF, WebP) into the image as 32 bits
 * with premultiplied alpha; 1 loaded, 0 refused. The two are the same operation. */
RASTRELLE_API int DILoadImage32B(void* handle, const wchar_t* path);
RASTRELLE_API int DILoadImage(void* handle, const wchar_t* path);

RASTRELLE_END_C

#ifdef __cplusplus

class DibImage;

/* The same operations on image objects; a null image gives 0. */
RASTRELLE_API int ImageSaveFile(DibImage* image, const wchar_t* path, const wchar_t* mime);
RASTRELLE_API int ImageLoadFile(DibImage* image, const wchar_t* path);
RASTRELLE_API int Image32LoadFile(DibImage* image, const wchar_t* path);

/* Writes "/tmp/Rastrelle.bmp" and its NUL, 19 bytes, into the buffer. It is a fixed name in a
 * shared folder that anyone can create first: the library itself never writes to it. */
RASTRELLE_API void CreateBmpTempPath(char* buffer);

/* Writes into ext the units after the last '.' of the whole path (a dot in a folder name
 * counts too), terminated; empty when the path has no '.'. No size is passed: ext must hold
 * as many units as the path, its terminator included (a null path counts as empty). */
RASTRELLE_API void GetFileExtName(const wchar_t* path, wchar_t* ext);

#endif

#endif
