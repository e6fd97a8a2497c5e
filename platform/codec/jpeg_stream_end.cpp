// The marker walk that finds where a JPEG stream ends.
#include "jpeg_stream_end.h"

#include <algorithm>
#include <cstring>

namespace kxcodec {
namespace {

constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kStuffedZero = 0x00;
constexpr uint8_t kTem = 0x01;
constexpr uint8_t kFirstRestart = 0xD0;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;

// How much further the entropy-coded data is taken into memory at each step of the search.
constexpr uint64_t kScanStep = uint64_t{1} << 20;

// Markers that stand alone, with no length and no segment after them.
bool StandsAlone(uint8_t marker) { return marker == kTem || (marker >= kFirstRestart && marker <= kStartOfImage); }

// The position of the next marker's 0xFF in entropy-coded data from position on, or 0 when the
// source ends first.
uint64_t NextMarkerInScan(ByteSource& source, uint64_t position) {
    for (;;) {
        const size_t held = source.Front(position + kScanStep);
        if (position + 2 > held) return 0;
        const uint8_t* data = source.Data();
        const auto* prefix = static_cast<const uint8_t*>(std::memchr(data + position, kMarkerPrefix, held - 1 - position));
        if (!prefix) {
            position = held - 1;
            continue;
        }
        position = static_cast<uint64_t>(prefix - data);
        const uint8_t next = data[position + 1];
        if (next == kMarkerPrefix) {
            position += 1;
        } else if (next == kStuffedZero || (next >= kFirstRestart && next < kStartOfImage)) {
            position += 2;
        } else {
            return position;
        }
    }
}

}  // namespace

uint64_t JpegStreamEnd(ByteSource& source, JpegWalkTo to) {
    uint64_t position = 2;  // past the start-of-image marker
    for (;;) {
        const size_t held = source.Front(position + 4);
        if (position + 2 > held) return source.Size();
        const uint8_t* data = source.Data();
        if (data[position] != kMarkerPrefix) return source.Size();
        const uint8_t marker = data[position + 1];
        if (marker == kEndOfImage) return position + 2;
        if (marker == kMarkerPrefix || StandsAlone(marker)) {
            position += marker == kMarkerPrefix ? 1 : 2;
            continue;
        }
        if (position + 4 > held) return source.Size();
        const uint64_t segmentEnd = position + 2 + (uint64_t{data[position + 2]} << 8 | data[position + 3]);
        if (marker != kStartOfScan) {
            position = segmentEnd;
            continue;
        }
        if (to == JpegWalkTo::FirstScan) return std::min(segmentEnd, source.Size());
        position = NextMarkerInScan(source, segmentEnd);
        if (position == 0) return source.Size();
    }
}

}  // namespace kxcodec
