// Loading through the codec: the decoded picture, already premultiplied blue, green, red,
// alpha, becomes the image's stored rows bottom-up.
#include <rastrelle/image_files.h>

#include <rastrelle/dib_image.h>

#include "codec.h"
#include "core/dib_geometry.h"
#include "core/path_encode.h"
#include "core/pixel_access.h"

#include <cstring>

using namespace rastrelle;

namespace {

constexpr int kLoadedBitCount = 32;

// Whether Create really gave the image the decoded picture's geometry with pixels.
bool TookGeometry(const DibImage& image, int width, int height) {
    return Is32Bit(image) && ImageWidth(image) == width && ImageHeight(image) == height;
}

void CopyRows(const kxcodec::DecodedImage& picture, DibImage& image) {
    const size_t rowBytes = size_t{4} * static_cast<size_t>(picture.width);
    const uint8_t* source = picture.pixels.get();
    for (int y = 0; y < picture.height; ++y, source += rowBytes) std::memcpy(RowFromTop(image, y), source, rowBytes);
}

}  // namespace

int ImageLoadFile(DibImage* image, const wchar_t* path) {
    if (!image) return 0;
    char utf8[kPathBufferSize];
    if (!EncodePathUTF8(path, utf8)) return 0;
    kxcodec::DecodedImage picture;
    if (!kxcodec::DecodeFile(utf8, picture)) return 0;
    const int width = picture.width;
    const int height = picture.height;
    if (width <= 0 || height <= 0 || !DibGeometryFits(width, height, kLoadedBitCount)) return 0;

    if (!image->Create(width, height, kLoadedBitCount) || !TookGeometry(*image, width, height)) return 0;
    CopyRows(picture, *image);
    return 1;
}

int Image32LoadFile(DibImage* image, const wchar_t* path) { return ImageLoadFile(image, path); }
