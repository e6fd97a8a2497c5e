// The comment and start-of-frame segments.
#include <rastrelle/exif.h>

#include "exif/exif_format.h"

#include <algorithm>

using namespace rastrelle::exif;

namespace {

// A comment keeps room for its terminator and one spare byte.
constexpr int kMaxCommentBytes = EXIF_COMMENT_SIZE - 2;
constexpr unsigned char kCarriageReturn = 13, kLineFeed = 10, kTab = 9, kFirstPrintable = 32;

}  // namespace

void Cexif::process_COM(const unsigned char* data, int length) {
    char* out = m_pExifInfo->szComment;
    // length counts the two length bytes at the start of data; ReadSegment rejects anything
    // shorter.
    const int payload = length - int{kSegmentLengthBytes};
    const int taken = std::min(payload, kMaxCommentBytes);
    const unsigned char* text = data + kSegmentLengthBytes;
    int written = 0;
    for (int i = 0; i < taken; ++i) {
        const unsigned char c = text[i];
        // CR LF shrinks to LF, while a lone CR becomes '?'. Looking ahead up to payload, not
        // taken, also drops a CR whose LF falls just past the cut.
        if (c == kCarriageReturn && i + 1 < payload && text[i + 1] == kLineFeed) continue;
        const bool control = c < kFirstPrintable && c != kLineFeed && c != kTab;
        out[written++] = control ? '?' : static_cast<char>(c);
    }
    out[written] = 0;
}

void Cexif::process_SOFn(const unsigned char* data, int marker) {
    // A length of at least 8 makes frame[5], the eighth byte of data, readable.
    if (BigEndian16(data) < kMinFrameSegmentLength) return;
    const unsigned char* frame = data + kSegmentLengthBytes;
    m_pExifInfo->nJpegHeight = BigEndian16(frame + 1);
    m_pExifInfo->nJpegWidth = BigEndian16(frame + 3);
    // Three components count as colour; any other number, such as one for greyscale, does not.
    m_pExifInfo->bColor = frame[5] == 3 ? 1 : 0;
    m_pExifInfo->nSofMarker = marker;
}
