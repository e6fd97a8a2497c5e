// Saving through the codec: the image's stored rows handed over bottom-up, as they are.
#include <rastrelle/image_files.h>

#include <rastrelle/dib_image.h>

#include "codec.h"
#include "core/mime_types.h"
#include "core/path_encode.h"
#include "core/pixel_access.h"

#include <optional>

using namespace rastrelle;

namespace {

// The codec's layout for the image's depth: 24 bits without alpha, 32 bits with straight
// alpha. Other depths, and images without pixels, have none.
std::optional<kxcodec::PixelLayout> LayoutOf(const DibImage& image) {
    if (!image.m_pBits || ImageWidth(image) <= 0 || ImageHeight(image) <= 0) return std::nullopt;
    switch (ImageBitCount(image)) {
        case 24: return kxcodec::PixelLayout::Bgr24;
        case 32: return kxcodec::PixelLayout::Bgra32Straight;
        default: return std::nullopt;
    }
}

}  // namespace

int ImageSaveFile(DibImage* image, const wchar_t* path, const wchar_t* mime) {
    if (!image || !path || !mime) return 0;
    const std::optional<kxcodec::PixelLayout> layout = LayoutOf(*image);
    if (!layout) return 0;
    char utf8[kPathBufferSize];
    if (!EncodePathUTF8(path, utf8)) return 0;
    const std::optional<kxcodec::FileType> type = FileTypeOfMime(mime);
    if (!type) return 0;

    kxcodec::EncodeSource source;
    source.width = ImageWidth(*image);
    source.height = ImageHeight(*image);
    source.layout = *layout;
    source.stride = -static_cast<ptrdiff_t>(image->GetPitch());
    source.firstRow = RowFromTop(*image, 0);
    return kxcodec::EncodeFile(utf8, *type, source) ? 1 : 0;
}
