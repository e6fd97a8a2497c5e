// The walk over the header segments of a JPEG file, up to the start of the compressed picture.
#include <rastrelle/exif.h>

#include "exif/exif_error.h"
#include "exif/exif_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace rastrelle::exif;

namespace {

// Frame markers: 0xC0 to 0xCF except the table and arithmetic-conditioning codes.
bool IsFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Any byte other than 0xFF is a marker code (end of file included). False after seven 0xFF.
bool ReadMarkerCode(FILE* file, int& code) {
    for (int i = 0; i < kMaxMarkerReads; ++i) {
        code = std::fgetc(file);
        if (code != kMarkerPrefix) return true;
    }
    return false;
}

// The big-endian segment length; negative at the end of the file.
int ReadLength(FILE* file) {
    unsigned char bytes[kSegmentLengthBytes];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return -1;
    return BigEndian16(bytes);
}

bool IsExifSegment(const JpegSection& section) {
    return section.nSize >= int{kMinExifSegmentLength} &&
           std::memcmp(section.pData + kSegmentLengthBytes, ExifHeader, kExifNameBytes) == 0;
}

void Discard(Cexif& reader) {
    JpegSection& section = reader.m_aSections[--reader.m_nSectionCount];
    std::free(section.pData);
    section.pData = nullptr;
}

// Reads one segment into the next free slot; it then counts as kept.
bool ReadSegment(Cexif& reader, FILE* file, int marker) {
    JpegSection& section = reader.m_aSections[reader.m_nSectionCount];
    section.nMarker = marker;
    const int length = ReadLength(file);
    if (length < int{kSegmentLengthBytes}) return Fail(reader, "invalid marker");
    section.nSize = length;
    std::free(section.pData);
    section.pData = static_cast<unsigned char*>(std::malloc(length));
    if (!section.pData) return Fail(reader, "Could not allocate memory");
    section.pData[0] = static_cast<unsigned char>(length >> 8);
    section.pData[1] = static_cast<unsigned char>(length);
    const auto payload = static_cast<size_t>(length) - kSegmentLengthBytes;
    if (std::fread(section.pData + kSegmentLengthBytes, 1, payload, file) != payload)
        return Fail(reader, "Premature end of file?");
    ++reader.m_nSectionCount;
    return true;
}

}  // namespace

bool Cexif::DecodeExif(FILE* file) {
    if (std::fgetc(file) != kMarkerPrefix || std::fgetc(file) != kMarkerSOI) return false;
    bool commentSeen = false;
    for (;;) {
        if (m_nSectionCount >= JPEG_MAX_SECTIONS) return Fail(*this, "Too many sections in jpg file");
        int marker = 0;
        if (!ReadMarkerCode(file, marker)) {
            std::puts("too many padding unsigned chars");
            return false;
        }
        if (!ReadSegment(*this, file, marker)) return false;
        const JpegSection& section = m_aSections[m_nSectionCount - 1];
        switch (marker) {
        case kMarkerSOS: return true;
        case kMarkerEOI: std::puts("No image in jpeg!"); return false;
        case kMarkerCOM:
            if (commentSeen) {
                Discard(*this);
            } else {
                commentSeen = true;
                process_COM(section.pData, section.nSize);
            }
            break;
        case kMarkerAPP0: Discard(*this); break;
        case kMarkerAPP1:
            if (IsExifSegment(section)) {
                m_pExifInfo->bIsExif = process_EXIF(section.pData + kSegmentLengthBytes, section.nSize);
            } else {
                Discard(*this);
            }
            break;
        default:
            if (IsFrameMarker(marker)) process_SOFn(section.pData, marker);
            break;
        }
    }
}
