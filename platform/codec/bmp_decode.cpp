#include "bmp_header.h"
#include "bmp_pixels.h"
#include "decoders.h"

namespace kxcodec {

// 32-bit files without bit fields have an unused fourth byte, so they load opaque; alpha comes
// only from an alpha mask (the larger headers, or the alpha bit-field variant).
bool DecodeBmp(const DecodeInput& in) {
    BmpInfo info;
    if (!ParseBmpHeaders(in.data, in.size, info)) return false;
    const bool runLength = info.compression == BmpCompression::Rle8 || info.compression == BmpCompression::Rle4;
    PictureBlock picture;
    if (!AllocatePicture(in, info.width, info.height, runLength, picture)) return false;
    const BmpPalette palette = ReadBmpPalette(in.data, info);
    if (runLength) return DecodeBmpRle(in.data, info, palette, picture);
    DecodeBmpRows(in.data, info, palette, picture);
    return true;
}

}  // namespace kxcodec
