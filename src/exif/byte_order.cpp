// Numbers of the EXIF block in its own byte order, and the first component of a value.
#include <rastrelle/exif.h>

#include "exif/exif_format.h"

#include <bit>
#include <cstdint>

using namespace rastrelle::exif;

namespace {

const unsigned char* Bytes(void* p) { return static_cast<const unsigned char*>(p); }

// A zero denominator yields 0 instead of infinity or NaN.
double Ratio(int numerator, int denominator) {
    return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator;
}

}  // namespace

// m_bBigEndian must already reflect the block's alignment marker, which process_EXIF reads first.
int Cexif::Get16u(void* p) {
    const unsigned char* b = Bytes(p);
    return m_bBigEndian ? BigEndian16(b) : b[1] << 8 | b[0];
}

unsigned int Cexif::Get32u(void* p) {
    const unsigned char* b = Bytes(p);
    // Bytes are widened to unsigned before shifting, since a top byte of 0x80 or more would not
    // fit a signed int.
    if (m_bBigEndian) return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
    return uint32_t{b[3]} << 24 | uint32_t{b[2]} << 16 | uint32_t{b[1]} << 8 | b[0];
}

int Cexif::Get32s(void* p) { return static_cast<int32_t>(Get32u(p)); }

// Fixed big-endian order, whatever m_bBigEndian says.
int Cexif::Get16m(void* p) { return BigEndian16(Bytes(p)); }

// The caller must guarantee that one whole component is readable, up to eight bytes.
double Cexif::ConvertAnyFormat(void* value, int format) {
    auto* b = static_cast<unsigned char*>(value);
    switch (format) {
    case kFormatByte: return b[0];
    case kFormatShort: return Get16u(b);
    case kFormatLong: return Get32u(b);
    case kFormatRational:
    case kFormatSRational: return Ratio(Get32s(b), Get32s(b + 4));
    case kFormatSByte: return static_cast<int8_t>(b[0]);
    case kFormatSShort: return static_cast<int16_t>(Get16u(b));
    case kFormatSLong: return Get32s(b);
    // IEEE values are stored in the block's byte order like every other number.
    case kFormatFloat: return std::bit_cast<float>(Get32u(b));
    case kFormatDouble: {
        const uint64_t first = Get32u(b), second = Get32u(b + 4);
        // Get32u has already ordered the bytes within each half; only which half is the high one
        // remains to be chosen.
        return std::bit_cast<double>(m_bBigEndian ? first << 32 | second : second << 32 | first);
    }
    // Text and undefined data end here, so ApplyTag can convert any entry before looking at its
    // tag.
    default: return 0.0;
    }
}
