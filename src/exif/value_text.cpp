/*
 * Turns the raw bytes of EXIF text into fixed-size record fields. The date and user-comment copies
 * first settle which bytes count as text, then hand that range to CopyBounded, which does the
 * writing to the field and zero-fills what the text leaves over.
 */
#include "exif/value_text.h"

#include <algorithm>
#include <cstring>

namespace rastrelle::exif {

namespace {

constexpr unsigned char kAsciiPrefix[5] = {'A', 'S', 'C', 'I', 'I'};
constexpr size_t kPrefixScanEnd = 10;  // the text starts within the 5 bytes after the prefix
constexpr size_t kDateSeparators[] = {4, 7};
constexpr size_t kMinDateBytes = 8;

}  // namespace

void CopyBounded(char* field, const unsigned char* value, uint32_t byteCount, size_t n) {
    const size_t available = std::min<size_t>(n, byteCount);
    size_t copied = 0;
    while (copied < available && value[copied] != 0) {
        field[copied] = static_cast<char>(value[copied]);
        ++copied;
    }
    std::fill(field + copied, field + n, 0);
}

void CopyDateTime(char* field, const unsigned char* value, uint32_t byteCount, size_t n) {
    unsigned char date[32];
    const size_t taken = std::min({sizeof date, n, size_t{byteCount}});
    std::memcpy(date, value, taken);
    // A shorter value may have no byte 7. The test is on byteCount, so when n is below 8 a dash
    // can land past `taken`, where it stays in the local buffer and is not copied.
    if (byteCount >= kMinDateBytes)
        for (size_t at : kDateSeparators) date[at] = '-';
    CopyBounded(field, date, static_cast<uint32_t>(taken), n);
}

void CopyUserComment(char* field, const unsigned char* value, uint32_t byteCount, size_t n) {
    // Bytes from `end` on are the trailing spaces, which read as zeros.
    size_t end = byteCount;
    while (end > 0 && value[end - 1] == ' ') --end;
    const bool prefixed = end >= sizeof kAsciiPrefix && std::memcmp(value, kAsciiPrefix, sizeof kAsciiPrefix) == 0;
    if (!prefixed) {
        CopyBounded(field, value, static_cast<uint32_t>(end), n);
        return;
    }
    // For "ASCII", three zero bytes and "Hi", end is 10: bytes 5 to 7 are skipped and the 2 bytes
    // from 8 on are copied.
    for (size_t start = sizeof kAsciiPrefix; start < std::min(end, kPrefixScanEnd); ++start) {
        if (value[start] != 0 && value[start] != ' ') {
            CopyBounded(field, value + start, static_cast<uint32_t>(end - start), n);
            return;
        }
    }
}

}  // namespace rastrelle::exif
