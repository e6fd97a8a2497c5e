// Hand-built JPEG and TIFF bytes for the EXIF reader's tests, and a way to run the reader
// over them from memory.
#pragma once

#include <rastrelle/exif.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace exif_test {

using Bytes = std::vector<uint8_t>;

// One directory entry. The value is either bytes in the block's order (placed inline when
// they fit in 4, else after the directory) or, with rawField set, the 32-bit value field as
// given (an inline value or an offset of the test's choosing).
struct Entry {
    uint16_t tag = 0;
    uint16_t format = 0;
    uint32_t count = 0;
    Bytes value;
    bool rawField = false;
    uint32_t field = 0;
};

// A TIFF block (from its header on) whose directories are laid out one after the other, each
// followed by its out-of-line values.
class Tiff {
public:
    explicit Tiff(bool bigEndian = false, uint32_t firstDirectory = 8);

    Entry Ascii(uint16_t tag, const std::string& text) const;  // with its terminator
    Entry Short(uint16_t tag, uint16_t v) const;
    Entry Long(uint16_t tag, uint32_t v) const;
    Entry Rational(uint16_t tag, uint32_t numerator, uint32_t denominator) const;
    Entry Float(uint16_t tag, float v) const;
    Entry Double(uint16_t tag, double v) const;
    Entry Undefined(uint16_t tag, const Bytes& bytes) const;
    static Entry Raw(uint16_t tag, uint16_t format, uint32_t count, uint32_t field);

    // Appends a directory at the end (or at `at`, padding up to it) and returns its offset.
    uint32_t AddDirectory(const std::vector<Entry>& entries, uint32_t next = 0);
    uint32_t AddDirectoryAt(uint32_t at, const std::vector<Entry>& entries, uint32_t next = 0);
    // Sets the value field of entry `index` of the directory at dirOffset, or its next link.
    void SetField(uint32_t dirOffset, unsigned index, uint32_t value);
    void SetNext(uint32_t dirOffset, uint32_t value);
    void Append(const Bytes& bytes);
    uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }
    const Bytes& bytes() const { return bytes_; }

    Bytes U16(uint16_t v) const;
    Bytes U32(uint32_t v) const;

private:
    void Put32(uint32_t at, uint32_t v);
    bool big_;
    Bytes bytes_;
};

// JPEG pieces: a segment is 0xFF, the marker code, the big-endian length and the payload.
Bytes Soi();
Bytes Segment(int marker, const Bytes& payload);
Bytes ExifSegment(const Tiff& tiff);
Bytes FrameSegment(int marker, int height, int width, int components);
Bytes ScanSegment();
Bytes Concat(const std::vector<Bytes>& parts);
Bytes Text(const std::string& text);  // without a terminator

// A reader run over bytes through an in-memory stream. The reader (and the thumbnail bytes it
// points at) lives as long as this object.
struct Parsed {
    tag_ExifInfo info;
    std::unique_ptr<Cexif> reader;
    bool decoded = false;
    std::string out;  // what the run printed on standard output
    std::string error() const { return reader->m_szError; }
};
std::unique_ptr<Parsed> Decode(const Bytes& jpeg);

// The usual photo layout: an Exif APP1 segment, a frame, the scan.
Bytes Photo(const Tiff& tiff);

}  // namespace exif_test
