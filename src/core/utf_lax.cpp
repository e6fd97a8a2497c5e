/*
 * Converts between UTF-8 and UTF-32 leniently, writing '?' where a character cannot be decoded.
 * Each decoder moves the caller's pointer past what it used and returns -1 on failure, which the
 * two string converters turn into the question mark. With a null destination the converters only
 * measure.
 */
#include <rastrelle/text.h>

#include <cstdint>

namespace {

constexpr int kUndecodable = -1;
constexpr int kQuestionMark = 0x3F;

// Smallest code point that needs a sequence of 1 + continuations bytes; anything below is an
// overlong form, which could disguise '/' or NUL.
constexpr int kMinimumForContinuations[4] = {0, 0x80, 0x800, 0x10000};

}  // namespace

int DecodeCharUTF32(const unsigned int*& p, const unsigned int* end) {
    const unsigned int c = *p++;
    if ((c & 0xFFFFF800u) != 0xD800u) return static_cast<int>(c);
    // UTF32To8 passes a null end, which p does not reach; there the zero check below is the limit,
    // and the zero stays unread so that the caller's loop still stops on it.
    if (p == end) return kUndecodable;
    const unsigned int c2 = *p;
    if (c2 == 0) return kUndecodable;
    ++p;
    // D83D DE00 gives 0xF400 + 0x200 + 0x10000 = U+1F600.
    return static_cast<int>(((c & 0x3FFu) << 10) + (c2 & 0x3FFu) + 0x10000u);
}

void EncodeCharUTF8(int c, char* out, int& pos) {
    const auto u = static_cast<unsigned int>(c);
    unsigned char bytes[4];
    int n;
    if (u <= 0x7F) {
        bytes[0] = static_cast<unsigned char>(u);
        n = 1;
    } else if (u <= 0x7FF) {
        bytes[0] = static_cast<unsigned char>(0xC0 | ((u >> 6) & 0x1F));
        bytes[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        n = 2;
    } else if (u <= 0xFFFF) {
        bytes[0] = static_cast<unsigned char>(0xE0 | ((u >> 12) & 0x0F));
        bytes[1] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        n = 3;
    } else {
        bytes[0] = static_cast<unsigned char>(0xF0 | ((u >> 18) & 0x07));
        bytes[1] = static_cast<unsigned char>(0x80 | ((u >> 12) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
        bytes[3] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        n = 4;
    }
    // A null out still advances pos, which is how lengths are measured. There is no bounds check
    // here, so the caller must have made room.
    if (out) {
        for (int i = 0; i < n; ++i) out[pos + i] = static_cast<char>(bytes[i]);
    }
    pos += n;
}

int UTF32To8(char* dst, const unsigned int* src, int size) {
    if (!src) return 0;
    int pos = 0;
    while (*src != 0) {
        int c = DecodeCharUTF32(src, nullptr);
        if (c == kUndecodable) c = kQuestionMark;
        // Exact measuring is needed only near the end. With size 5 and pos 3, a two-byte character
        // fits, while a three-byte one ends the conversion, so no character is split.
        if (dst && pos + 4 > size) {
            int end = pos;
            EncodeCharUTF8(c, nullptr, end);
            if (end > size) return pos;
        }
        EncodeCharUTF8(c, dst, pos);
    }
    // A buffer filled to the last byte gets no terminator; the returned count leaves the
    // terminator out.
    if (dst && pos < size) dst[pos] = 0;
    return pos;
}

int DecodeCharUTF8(const char*& p, const char* end) {
    const auto b = static_cast<unsigned char>(*p++);
    if (b < 0x80) return b;
    int continuations;
    int value;
    if (!(b & 0x20)) {
        continuations = 1;
        value = b & 0x1F;
    } else if (!(b & 0x10)) {
        continuations = 2;
        value = b & 0x0F;
    } else if (!(b & 0x08)) {
        continuations = 3;
        value = b & 0x07;
    } else {
        return kUndecodable;
    }
    for (int i = 0; i < continuations; ++i) {
        if (p == end) return kUndecodable;
        const auto next = static_cast<unsigned char>(*p);
        // The offending byte is not consumed, so the next call starts decoding at it.
        if (!(next & 0x80)) return kUndecodable;
        ++p;
        value = (value << 6) + (next & 0x3F);
    }
    return value < kMinimumForContinuations[continuations] ? kUndecodable : value;
}

// Without dst the result counts code points up to a zero or the end; with dst it counts source
// bytes used, including a zero that was met. dst has no size parameter, so the caller must provide
// the room.
int UTF8To32(unsigned int* dst, const char* src, int len) {
    if (!src) return 0;
    const char* p = src;
    const char* const end = src + len;
    int n = 0;
    while (p != end) {
        int c = DecodeCharUTF8(p, end);
        if (c == kUndecodable) c = kQuestionMark;
        if (c == 0) {
            if (!dst) return n;
            dst[n] = 0;
            return static_cast<int>(p - src);
        }
        if (dst) dst[n] = static_cast<unsigned int>(c);
        ++n;
    }
    return dst ? static_cast<int>(p - src) : n;
}
