#include "bmp_format.h"
#include "encoders.h"
#include "le_bytes.h"

namespace kxcodec {
namespace {

constexpr uint32_t kLcsSrgb = 0x73524742;  // 'sRGB'
constexpr int32_t kPixelsPerMeter = 2835;  // 72 dots per inch
constexpr uint32_t kV4EndpointsOffset = 60;  // after the four masks and the colour-space type

// Straight alpha goes into a V4 header with an alpha mask, the common form that readers honour;
// opaque pictures into the plain 24-bit form.
void PutHeaders(const EncodeSource& source, uint32_t pitch, Bytes& out) {
    const bool alpha = HasAlpha(source);
    const uint32_t infoSize = alpha ? kBmpV4HeaderSize : kBmpInfoHeaderSize;
    const uint32_t imageSize = pitch * static_cast<uint32_t>(source.height);
    PutLe16(out, kBmpSignature);
    PutLe32(out, kBmpFileHeaderSize + infoSize + imageSize);
    PutLe32(out, 0);
    PutLe32(out, kBmpFileHeaderSize + infoSize);
    PutLe32(out, infoSize);
    PutLe32(out, static_cast<uint32_t>(source.width));
    PutLe32(out, static_cast<uint32_t>(source.height));
    PutLe16(out, 1);
    PutLe16(out, alpha ? 32 : 24);
    PutLe32(out, alpha ? kBiBitfields : kBiRgb);
    PutLe32(out, imageSize);
    PutLe32(out, kPixelsPerMeter);
    PutLe32(out, kPixelsPerMeter);
    PutLe32(out, 0);
    PutLe32(out, 0);
    if (!alpha) return;
    for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutLe32(out, mask);
    PutLe32(out, kLcsSrgb);
    out.resize(out.size() + kBmpV4HeaderSize - kV4EndpointsOffset, 0);  // endpoints and gammas, unused for sRGB
}

}  // namespace

bool EncodeBmp(const EncodeSource& source, Bytes& out) {
    const uint32_t rowBytes = static_cast<uint32_t>(source.width) * BytesPerPixel(source);
    const uint32_t pitch = (rowBytes + 3) & ~3u;
    out.reserve(kBmpFileHeaderSize + kBmpV4HeaderSize + size_t{pitch} * source.height);
    PutHeaders(source, pitch, out);
    for (int y = source.height - 1; y >= 0; --y) {
        const uint8_t* row = SourceRow(source, y);
        out.insert(out.end(), row, row + rowBytes);
        out.resize(out.size() + pitch - rowBytes, 0);
    }
    return true;
}

}  // namespace kxcodec
