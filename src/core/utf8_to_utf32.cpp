/*
 * Converts UTF-8 strictly, one sequence per round: the lead byte gives the length, the bytes are
 * checked, then summed up and corrected by an offset. Source and target pointers are passed by
 * value, so the caller learns the result code but not how far the conversion got.
 */
#include <rastrelle/text.h>

#include <cstdint>

namespace {

// Bytes that follow each lead byte.
constexpr uint8_t TrailingBytes(unsigned lead) {
    return lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : lead < 0xFC ? 4 : 5;
}

// The marker bits that plain accumulation of a sequence of 1 + index bytes adds.
constexpr uint32_t kOffsetsFromUTF8[6] = {0x00000000, 0x00003080, 0x000E2080,
                                          0x03C82080, 0xFA082080, 0x82082080};

constexpr uint32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Whether the sequence of extra + 1 bytes at s is well-formed (surrogates are judged later).
bool LegalUTF8(const unsigned char* s, int extra) {
    const unsigned char lead = s[0];
    if (extra >= 3 && !IsContinuation(s[3])) return false;
    if (extra >= 2 && !IsContinuation(s[2])) return false;
    if (extra >= 1) {
        const unsigned char second = s[1];
        if (second > 0xBF) return false;
        // The second byte has narrower limits after some leads: E0 below A0 and F0 below 90 would
        // be overlong, F4 above 8F would pass U+10FFFF.
        switch (lead) {
            case 0xE0: if (second < 0xA0) return false; break;
            case 0xF0: if (second < 0x90) return false; break;
            case 0xF4: if (second > 0x8F || second < 0x80) return false; break;
            default: if (second < 0x80) return false;
        }
    }
    return !(lead >= 0x80 && lead < 0xC2) && lead <= 0xF4;
}

}  // namespace

ConversionResult ConvertUTF8toUTF32(const unsigned char* src, const unsigned char* srcEnd, unsigned int* dst,
                                    unsigned int* dstEnd, ConversionFlags flags) {
    if (!src || !srcEnd || !dst || !dstEnd) return convSourceIllegal;
    while (src < srcEnd) {
        const int extra = TrailingBytes(*src);
        // Must come before LegalUTF8, which reads the trailing bytes without knowing where the
        // input ends.
        if (extra >= srcEnd - src) return convSourceExhausted;
        if (extra > 3 || !LegalUTF8(src, extra)) return convSourceIllegal;
        uint32_t ch = 0;
        for (int i = 0; i <= extra; ++i) {
            if (i > 0) ch <<= 6;
            ch += *src++;
        }
        // For C3 A9 the sum is 0x30C0 + 0xA9 = 0x3169; taking away 0x3080 leaves U+00E9.
        ch -= kOffsetsFromUTF8[extra];
        if (dst >= dstEnd) return convTargetExhausted;
        if (ch >= 0xD800 && ch <= 0xDFFF) {
            if (flags == convStrict) return convSourceIllegal;
            ch = kReplacement;
        }
        *dst++ = ch;
    }
    return convOk;
}
