#include "bmp_header.h"
#include "bmp_pixels.h"
#include "decoders.h"

namespace kxcodec {

// 32-bit files without bit fields have an unused fourth byte, so they load opaque; alpha comes
// only from an alpha mask (the larger headers, or the alpha bit-field variant). The headers are
// read first, then the file only as far as its pixels reach.
bool DecodeBmp(const DecodeInput& in) {
    ByteSource& source = *in.source;
    source.Front(kBmpHeadersReach);
    BmpInfo info;
    if (source.Size() > SIZE_MAX || !ParseBmpHeaders(source.Data(), static_cast<size_t>(source.Size()), info))
        return false;
    const bool runLength = info.compression == BmpCompression::Rle8 || info.compression == BmpCompression::Rle4;
    PictureBlock picture;
    if (!AllocatePicture(in, info.width, info.height, runLength, picture)) return false;
    // The colour table lies before the pixels; run-length data is read only as far as its runs go.
    const size_t reach = info.pixelOffset + (runLength ? 0 : info.pixelBytes);
    if (source.Front(reach) < reach) return false;
    const BmpPalette palette = ReadBmpPalette(source.Data(), info);
    if (runLength) return DecodeBmpRle(source, info, palette, picture);
    DecodeBmpRows(source.Data(), info, palette, picture);
    return true;
}

}  // namespace kxcodec
