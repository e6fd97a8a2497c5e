/*
 * Checks and output shared by the encoders.
 */
#include "encoders.h"

#include <cstdlib>
#include <new>

namespace kxcodec {

bool IsEncodable(const EncodeSource& source) {
    if (!source.firstRow || !FitsImageLimits(source.width, source.height)) return false;
    const int64_t rowBytes = int64_t{source.width} * BytesPerPixel(source);
    // The stride may be negative, so its size is compared: 10 Bgr24 pixels need 30 bytes, and -32
    // passes. A single row never uses its stride.
    return source.height == 1 || std::llabs(source.stride) >= rowBytes;
}

bool AppendBytes(Bytes& out, const void* data, size_t size) {
    try {
        const auto* bytes = static_cast<const uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace kxcodec
