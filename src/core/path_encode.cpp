/*
 * Encodes a wide path unit by unit into a fixed buffer, treating the terminator as the last unit.
 */
#include "core/path_encode.h"

#include <cstring>
#include <cwchar>

namespace rastrelle {

namespace {

// Indexed by the encoded length, of which EncodedLength returns 1 to 4.
constexpr unsigned char kFirstByteMark[7] = {0x00, 0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
constexpr unsigned int kReplacement = 0xFFFD;

int EncodedLength(unsigned int c) {
    if (c <= 0x7F) return 1;
    if (c <= 0x7FF) return 2;
    if (c <= 0xFFFF) return 3;
    return 4;
}

}  // namespace

bool EncodePathUTF8(const wchar_t* path, char* buffer) {
    std::memset(buffer, 0, kPathBufferSize);
    if (!path) path = L"";
    const size_t units = std::wcslen(path) + 1;
    size_t pos = 0;
    for (size_t i = 0; i < units; ++i) {
        auto c = static_cast<unsigned int>(path[i]);
        if (c > 0x10FFFF) c = kReplacement;
        // A path of 2047 ASCII characters fits: only the terminator is left over, and the result
        // is true. With 2048, a real character is left and the result is false.
        const int length = EncodedLength(c);
        // The buffer is zeroed, so a path that fills it still ends with its terminator.
        if (pos + length > kPathMaxBytes) return c == 0;
        // Filled from the last byte back, six bits at a time: U+20AC gives AC, then 82, and the
        // remaining 2 goes into the first byte as E2.
        for (int k = length - 1; k > 0; --k) {
            buffer[pos + k] = static_cast<char>(0x80 | (c & 0x3F));
            c >>= 6;
        }
        buffer[pos] = static_cast<char>(c | kFirstByteMark[length]);
        pos += length;
    }
    return true;
}

}  // namespace rastrelle
