// The fixed pieces of the EXIF block and of the JPEG segments around it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle::exif {

// The six bytes that open the payload of an Exif APP1 segment.
inline constexpr unsigned char ExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
// The walk recognises the segment by the name alone, the block checks the whole header.
inline constexpr size_t kExifNameBytes = 4;

// Bytes per component of TIFF field types 0 to 12.
inline constexpr int kFormatCount = 13;
inline constexpr int BytesPerFormat[kFormatCount] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

// TIFF field types.
enum Format : int {
    kFormatByte = 1,
    kFormatAscii = 2,
    kFormatShort = 3,
    kFormatLong = 4,
    kFormatRational = 5,
    kFormatSByte = 6,
    kFormatUndefined = 7,
    kFormatSShort = 8,
    kFormatSLong = 9,
    kFormatSRational = 10,
    kFormatFloat = 11,
    kFormatDouble = 12,
};

// Marker codes (the byte after 0xFF).
enum Marker : int {
    kMarkerSOI = 0xD8,
    kMarkerEOI = 0xD9,
    kMarkerSOS = 0xDA,
    kMarkerAPP0 = 0xE0,
    kMarkerAPP1 = 0xE1,
    kMarkerCOM = 0xFE,
};

// A 16-bit big-endian number, the order of every JPEG segment field.
inline constexpr int BigEndian16(const unsigned char* p) { return p[0] << 8 | p[1]; }

inline constexpr int kMarkerPrefix = 0xFF;
inline constexpr int kMaxMarkerReads = 7;  // six padding bytes may precede a code

// Sizes inside an APP1 segment: 2 length bytes, the Exif header, then the TIFF header.
inline constexpr unsigned kSegmentLengthBytes = 2;
inline constexpr unsigned kTiffHeaderSize = 8;
inline constexpr unsigned kMinExifSegmentLength = kSegmentLengthBytes + sizeof ExifHeader + kTiffHeaderSize;
inline constexpr int kTiffMagic = 42;
inline constexpr int kMinFirstDirectoryOffset = 8;
inline constexpr int kMaxFirstDirectoryOffset = 16;

// A directory: a 16-bit entry count, 12-byte entries, then the 32-bit link to the next one.
inline constexpr unsigned kDirectoryCountBytes = 2;
inline constexpr unsigned kEntrySize = 12;
inline constexpr unsigned kLinkBytes = 4;
inline constexpr unsigned kInlineValueBytes = 4;

// A start-of-frame segment with its length bytes, precision, height, width and component count.
inline constexpr int kMinFrameSegmentLength = 8;

}  // namespace rastrelle::exif
