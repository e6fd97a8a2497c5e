/*
 * Builds TIFF blocks and JPEG segments byte by byte and runs the reader over them from memory. The
 * entry makers encode values in the block's byte order, and the directory calls append them to one
 * growing buffer, so an offset is the buffer's size at that moment. An offset known only later is
 * patched in through SetField or SetNext. The finished block is wrapped in an APP1 segment, joined
 * with the other pieces and handed to Decode. Entries must be made by a block of the same byte
 * order as the one they are added to.
 */
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace exif_test {

namespace {

constexpr uint32_t kTiffHeaderSize = 8;
// Tag 2 bytes, format 2, count 4 and value field 4.
constexpr uint32_t kEntrySize = 12;

}  // namespace

// big_ has to be set before the appends, because U16 and U32 encode by it.
Tiff::Tiff(bool bigEndian, uint32_t firstDirectory) : big_(bigEndian) {
    bytes_ = big_ ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
    Append(U16(42));
    Append(U32(firstDirectory));
}

Bytes Tiff::U16(uint16_t v) const {
    return big_ ? Bytes{uint8_t(v >> 8), uint8_t(v)} : Bytes{uint8_t(v), uint8_t(v >> 8)};
}

Bytes Tiff::U32(uint32_t v) const {
    Bytes b = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    if (big_) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
    return b;
}

Entry Tiff::Ascii(uint16_t tag, const std::string& text) const {
    Bytes value(text.begin(), text.end());
    value.push_back(0);
    return {tag, 2, uint32_t(value.size()), value};
}

Entry Tiff::Short(uint16_t tag, uint16_t v) const { return {tag, 3, 1, U16(v)}; }
Entry Tiff::Long(uint16_t tag, uint32_t v) const { return {tag, 4, 1, U32(v)}; }

Entry Tiff::Rational(uint16_t tag, uint32_t numerator, uint32_t denominator) const {
    Bytes value = U32(numerator);
    const Bytes second = U32(denominator);
    value.insert(value.end(), second.begin(), second.end());
    return {tag, 5, 1, value};
}

Entry Tiff::Float(uint16_t tag, float v) const {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return {tag, 11, 1, U32(bits)};
}

// Each half is already in block order from U32; the halves themselves still need ordering, high
// half first in a big-endian block.
Entry Tiff::Double(uint16_t tag, double v) const {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Bytes low = U32(uint32_t(bits)), high = U32(uint32_t(bits >> 32));
    Bytes value = big_ ? high : low;
    const Bytes& second = big_ ? low : high;
    value.insert(value.end(), second.begin(), second.end());
    return {tag, 12, 1, value};
}

Entry Tiff::Undefined(uint16_t tag, const Bytes& bytes) const { return {tag, 7, uint32_t(bytes.size()), bytes}; }

Entry Tiff::Raw(uint16_t tag, uint16_t format, uint32_t count, uint32_t field) {
    return {tag, format, count, {}, true, field};
}

uint32_t Tiff::AddDirectory(const std::vector<Entry>& entries, uint32_t next) {
    return AddDirectoryAt(Size(), entries, next);
}

uint32_t Tiff::AddDirectoryAt(uint32_t at, const std::vector<Entry>& entries, uint32_t next) {
    // Pads only forward: when the block already reaches past `at`, the directory lands at the end,
    // so callers should use the returned offset.
    if (Size() < at) bytes_.resize(at, 0);
    const uint32_t start = Size();
    Append(U16(uint16_t(entries.size())));
    // Values start after the entry count, the entries and the next link: two entries at offset 8
    // give 8 + 2 + 24 + 4 = 38.
    uint32_t valueAt = start + 2 + kEntrySize * uint32_t(entries.size()) + 4;
    Bytes values;
    for (const Entry& e : entries) {
        Append(U16(e.tag));
        Append(U16(e.format));
        Append(U32(e.count));
        if (e.rawField) {
            Append(U32(e.field));
        } else if (e.value.size() <= 4) {
            // Short values sit at the front of the field in both byte orders, so a big-endian
            // Short of 6 becomes 00 06 00 00.
            Bytes inlineValue = e.value;
            inlineValue.resize(4, 0);
            Append(inlineValue);
        } else {
            Append(U32(valueAt + uint32_t(values.size())));
            values.insert(values.end(), e.value.begin(), e.value.end());
        }
    }
    Append(U32(next));
    Append(values);
    return start;
}

void Tiff::Put32(uint32_t at, uint32_t v) {
    const Bytes b = U32(v);
    std::copy(b.begin(), b.end(), bytes_.begin() + at);
}

void Tiff::SetField(uint32_t dirOffset, unsigned index, uint32_t value) {
    // The last 8 skips tag, format and count: entry 1 of a directory at 8 has its value field at 8
    // + 2 + 12 + 8 = 30.
    Put32(dirOffset + 2 + kEntrySize * index + 8, value);
}

void Tiff::SetNext(uint32_t dirOffset, uint32_t value) {
    const uint32_t count = big_ ? bytes_[dirOffset] << 8 | bytes_[dirOffset + 1]
                                : bytes_[dirOffset + 1] << 8 | bytes_[dirOffset];
    Put32(dirOffset + 2 + kEntrySize * count, value);
}

void Tiff::Append(const Bytes& bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

Bytes Soi() { return {0xFF, 0xD8}; }

Bytes Segment(int marker, const Bytes& payload) {
    // The length counts its own two bytes but not the marker, so a payload may hold at most 65533
    // bytes.
    const size_t length = payload.size() + 2;
    Bytes out = {0xFF, uint8_t(marker), uint8_t(length >> 8), uint8_t(length)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes ExifSegment(const Tiff& tiff) {
    Bytes payload = {'E', 'x', 'i', 'f', 0, 0};
    payload.insert(payload.end(), tiff.bytes().begin(), tiff.bytes().end());
    return Segment(0xE1, payload);
}

Bytes FrameSegment(int marker, int height, int width, int components) {
    return Segment(marker, {8, uint8_t(height >> 8), uint8_t(height), uint8_t(width >> 8), uint8_t(width),
                            uint8_t(components)});
}

Bytes ScanSegment() { return Segment(0xDA, {1, 1, 0, 0, 63, 0}); }

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Photo(const Tiff& tiff) { return Concat({Soi(), ExifSegment(tiff), FrameSegment(0xC0, 480, 640, 3), ScanSegment()}); }

std::unique_ptr<Parsed> Decode(const Bytes& jpeg) {
    auto run = std::make_unique<Parsed>();
    // The reader does not clear a record it is given, so it is zeroed here.
    std::memset(&run->info, 0, sizeof run->info);
    run->reader = std::make_unique<Cexif>(&run->info);
    Bytes copy = jpeg;
    copy.push_back(0);  // an in-memory stream needs at least one byte; the walk never reads it
    FILE* file = fmemopen(copy.data(), jpeg.empty() ? 1 : jpeg.size(), "rb");
    if (!file) ADD_FAILURE() << "fmemopen failed";
    testing::internal::CaptureStdout();
    run->decoded = file && run->reader->DecodeExif(file);
    // Pushes buffered output into the capture before it ends.
    std::fflush(stdout);
    run->out = testing::internal::GetCapturedStdout();
    if (file) std::fclose(file);
    return run;
}

}  // namespace exif_test
