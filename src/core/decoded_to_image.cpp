#include "core/decoded_to_image.h"

#include "core/dib_geometry.h"
#include "core/pixel_access.h"

#include <cstring>

namespace rastrelle {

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

bool StoreDecodedImage(const kxcodec::DecodedImage& picture, DibImage& image) {
    const int width = picture.width;
    const int height = picture.height;
    if (width <= 0 || height <= 0 || !DibGeometryFits(width, height, kLoadedBitCount)) return false;
    if (!image.Create(width, height, kLoadedBitCount) || !TookGeometry(image, width, height)) return false;
    CopyRows(picture, image);
    return true;
}

}  // namespace rastrelle
