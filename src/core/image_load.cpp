// Loading through the codec: the decoded picture, already premultiplied blue, green, red,
// alpha, becomes the image's stored rows bottom-up.
#include <rastrelle/image_files.h>

#include <rastrelle/dib_image.h>

#include "core/decoded_to_image.h"
#include "core/path_encode.h"

using namespace rastrelle;

int ImageLoadFile(DibImage* image, const wchar_t* path) {
    if (!image) return 0;
    char utf8[kPathBufferSize];
    if (!EncodePathUTF8(path, utf8)) return 0;
    return LoadImageFile(utf8, *image) ? 1 : 0;
}

int Image32LoadFile(DibImage* image, const wchar_t* path) { return ImageLoadFile(image, path); }
