/*
 * These tests fix the behaviour of the tolerant converters between UTF-8, UTF-32 and wide paths.
 * The single-character functions move a pointer or position passed by reference, and the tests
 * check where it ends up as well as the value. The string functions are checked for their return
 * value, for when they write a terminator and for what they put in place of malformed input.
 */
#include <rastrelle/text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds from a list so that a zero byte can stand in the middle; a string made from a plain
// literal would end there.
std::string Bytes(std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); }

TEST(UTF32To8, CountsWritesAndTerminatesOnlyWithRoomToSpare) {
    const unsigned int text[] = {0x61, 0xE9, 0x20AC, 0x1F600, 0};
    // A null target only counts. The result leaves out the terminator, so a terminated copy needs
    // one byte more.
    const int needed = UTF32To8(nullptr, text, 0);
    ASSERT_EQ(needed, 1 + 2 + 3 + 4);

    std::vector<char> exact(needed, 'x');
    EXPECT_EQ(UTF32To8(exact.data(), text, needed), needed);
    EXPECT_EQ(std::string(exact.begin(), exact.end()), Bytes({0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}));

    std::vector<char> spare(needed + 1, 'x');
    EXPECT_EQ(UTF32To8(spare.data(), text, needed + 1), needed);
    EXPECT_EQ(spare[needed], '\0');
}

TEST(UTF32To8, StopsBeforeACharacterThatDoesNotFit) {
    const unsigned int text[] = {0x61, 0xE9, 0};
    char out[3] = {'x', 'x', 'x'};
    // 'a' takes one of the two bytes and U+00E9 needs two, so writing stops after one byte.
    EXPECT_EQ(UTF32To8(out, text, 2), 1);
    EXPECT_EQ(out[0], 'a');
    EXPECT_EQ(out[1], 'x') << "no terminator when the string does not fit";
}

TEST(UTF32To8, SurrogatesJoinOrBecomeQuestionMarks) {
    const unsigned int lone[] = {0xD800, 0};
    const unsigned int pair[] = {0xD800, 0xDC00, 0};
    char out[8] = {};
    EXPECT_EQ(UTF32To8(out, lone, 8), 1);
    EXPECT_EQ(std::string(out), "?");
    EXPECT_EQ(UTF32To8(out, pair, 8), 4);
    EXPECT_EQ(std::string(out), Bytes({0xF0, 0x90, 0x80, 0x80}));
}

TEST(EncodeCharUTF8, MasksValuesBeyondTwentyOneBits) {
    char out[4];
    int pos = 0;
    // 0x110000 is past Unicode but fits in 21 bits, so it is encoded and not replaced: 0x110000 >>
    // 18 is 4, giving the lead F4, and the next six bits are 0x10, giving 90.
    EncodeCharUTF8(0x110000, out, pos);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(std::string(out, 4), Bytes({0xF4, 0x90, 0x80, 0x80}));
    pos = 0;
    // Without a target the position still advances, which lets a caller measure first.
    EncodeCharUTF8(0x7FF, nullptr, pos);
    EXPECT_EQ(pos, 2);
}

struct DecodeCase {
    std::string bytes;
    int value;
    int consumed;  // where p stops
};

// The pointer matters as much as the value, since a caller resumes from it. In the last row 9F
// gives its low five bits, 0x1F, and BF its low six, 0x3F: 0x1F << 6 | 0x3F is 0x7FF.
TEST(DecodeCharUTF8, ValuesAndWhereItStops) {
    const DecodeCase cases[] = {
        {"A", 0x41, 1},
        {Bytes({0xC3, 0xA9}), 0xE9, 2},
        {Bytes({0xC3, 0x28}), -1, 1},              // p stays on the byte that is no continuation
        {Bytes({0xF8, 0x80}), -1, 1},              // five-byte lead
        {Bytes({0xE2, 0x82}), -1, 2},              // runs off the end
        {Bytes({0xC0, 0xAF}), -1, 2},              // overlong '/': never a path separator
        {Bytes({0xC0, 0x80}), -1, 2},              // overlong NUL
        {Bytes({0xE0, 0x80, 0xAE}), -1, 3},        // overlong '.'
        {Bytes({0xED, 0xA0, 0x80}), 0xD800, 3},    // surrogates pass as they come
        {Bytes({0x9F, 0xBF}), 0x7FF, 2},           // bit 6 of the lead is not consulted
    };
    for (const auto& c : cases) {
        const char* p = c.bytes.data();
        EXPECT_EQ(DecodeCharUTF8(p, c.bytes.data() + c.bytes.size()), c.value) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(p - c.bytes.data(), c.consumed) << ::testing::PrintToString(c.bytes);
    }
}

TEST(DecodeCharUTF32, JoinsAnyUnitAfterASurrogate) {
    const unsigned int units[] = {0xD800, 0x0041, 0xDC00, 0};
    const unsigned int* p = units;
    // The low ten bits of both units are joined whatever the second one is: 0x10000 + (0 << 10) +
    // 0x41 = 0x10041.
    EXPECT_EQ(DecodeCharUTF32(p, units + 4), 0x10041);
    EXPECT_EQ(p, units + 2);
    EXPECT_EQ(DecodeCharUTF32(p, units + 4), -1);
    EXPECT_EQ(p, units + 3) << "p stays on the 0 unit";
    const unsigned int last[] = {0xD800};
    p = last;
    // A surrogate as the very last unit has nothing to join with and fails.
    EXPECT_EQ(DecodeCharUTF32(p, last + 1), -1);
}

TEST(UTF8To32, ConsumedBytesWithTargetCharactersWithout) {
    const std::string text = Bytes({0x61, 0x62, 0x00, 0x63, 0x64});
    std::vector<unsigned int> out(8, 0xEE);
    // With a target the result is 3, the bytes consumed including the zero; without one, below, it
    // is 2, the characters before it. The bytes after the zero are not converted.
    EXPECT_EQ(UTF8To32(out.data(), text.data(), 5), 3);
    EXPECT_EQ(out[0], 0x61u);
    EXPECT_EQ(out[1], 0x62u);
    EXPECT_EQ(out[2], 0u);
    EXPECT_EQ(UTF8To32(nullptr, text.data(), 5), 2);
}

TEST(UTF8To32, MalformedBytesBecomeQuestionMarks) {
    const std::string text = Bytes({0xC3, 0x28, 0xC0, 0xAF});
    std::vector<unsigned int> out(8, 0xEE);
    // All four bytes are consumed but only three units written: C3 alone becomes '?', 28 is then
    // read again as itself, and C0 AF together become one '?'.
    EXPECT_EQ(UTF8To32(out.data(), text.data(), 4), 4);
    EXPECT_EQ(out[0], 0x3Fu);
    EXPECT_EQ(out[1], 0x28u);
    EXPECT_EQ(out[2], 0x3Fu) << "an overlong form never becomes '/'";
    EXPECT_EQ(out[3], 0xEEu) << "no terminator at the end of the input";
}

TEST(PathConverters, ForwardAndTerminate) {
    wchar_t wide[8];
    // Filled with 'x' so that the string comparison passes only if the converter writes its own
    // terminator.
    std::fill(std::begin(wide), std::end(wide), L'x');
    // The input is four bytes long, though it makes only three wide characters.
    EXPECT_EQ(APathToUPath("/a\xC3\xA9", wide), 4);
    EXPECT_EQ(std::wstring(wide), L"/a\u00E9");

    char narrow[8] = {};
    EXPECT_EQ(UPathToAPath(L"/\u00E9", narrow, 8), 3);
    EXPECT_EQ(std::string(narrow), "/\xC3\xA9");
    EXPECT_EQ(UPathToAPath(nullptr, narrow, 8), 0);
    EXPECT_EQ(APathToUPath(nullptr, wide), 0);
}

}  // namespace
