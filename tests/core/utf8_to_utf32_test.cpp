/*
 * These tests pin down the strict and lenient UTF-8 to UTF-32 conversion. Convert fills a target
 * with a marker value, runs the conversion and gathers the units up to the first marker, so a test
 * sees both the result code and what was written before a stop. A table drives the strict cases,
 * while separate tests cover lenient mode, a full target and null arguments.
 */
#include <rastrelle/text.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Conversion {
    ConversionResult result;
    std::vector<unsigned int> units;  // what the target holds, up to the first untouched unit
};

// Lies above 0x10FFFF, so no valid character can be mistaken for an untouched unit.
constexpr unsigned int kUntouched = 0xAAAAAAAA;

// The default room of 16 exceeds what the table cases need (at most four units), so they can't run
// into a full target by accident.
Conversion Convert(std::vector<unsigned char> bytes, ConversionFlags flags, size_t room = 16) {
    std::vector<unsigned int> target(room, kUntouched);
    Conversion c;
    c.result = ConvertUTF8toUTF32(bytes.data(), bytes.data() + bytes.size(), target.data(),
                                  target.data() + target.size(), flags);
    for (unsigned int u : target) {
        if (u == kUntouched) break;
        c.units.push_back(u);
    }
    return c;
}

struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    ConversionResult result;
    std::vector<unsigned int> units;
};

class ConvertCases : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertCases, ResultAndUnitsWritten) {
    const Case& c = GetParam();
    const Conversion got = Convert(c.bytes, convStrict);
    EXPECT_EQ(got.result, c.result);
    EXPECT_EQ(got.units, c.units);
}

// The error rows sit just outside the legal ranges: E0 9F 80 would give 0x7C0, which fits in two
// bytes, and F4 90 80 80 would give 0x110000, past the last code point. The lambda turns each
// row's name into the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Strict, ConvertCases,
    ::testing::Values(
        Case{"NulConvertsLikeAnyCharacter", {0x41, 0x00}, convOk, {0x41, 0}},
        Case{"AllLengths", {0x24, 0xC2, 0xA2, 0xE2, 0x82, 0xAC, 0xF0, 0x90, 0x8D, 0x88}, convOk,
             {0x24, 0xA2, 0x20AC, 0x10348}},
        Case{"EndsInsideASequence", {0x61, 0xE2, 0x82}, convSourceExhausted, {0x61}},
        Case{"FiveByteLeadNearTheEndIsExhaustionFirst", {0xF8, 0x80}, convSourceExhausted, {}},
        Case{"FiveByteLead", {0xF8, 0x80, 0x80, 0x80, 0x80}, convSourceIllegal, {}},
        Case{"OverlongC0", {0xC0, 0xAF}, convSourceIllegal, {}},
        Case{"OverlongC1", {0x61, 0xC1, 0xBF}, convSourceIllegal, {0x61}},
        Case{"ContinuationAsLead", {0x80, 0x80}, convSourceIllegal, {}},
        Case{"LeadAboveF4", {0xF5, 0x80, 0x80, 0x80}, convSourceIllegal, {}},
        Case{"E0BelowA0", {0xE0, 0x9F, 0x80}, convSourceIllegal, {}},
        Case{"F0Below90", {0xF0, 0x8F, 0x80, 0x80}, convSourceIllegal, {}},
        Case{"F4Above8F", {0xF4, 0x90, 0x80, 0x80}, convSourceIllegal, {}},
        Case{"BadThirdByte", {0xE2, 0x82, 0x41}, convSourceIllegal, {}},
        Case{"BadSecondByte", {0xC3, 0x28}, convSourceIllegal, {}},
        Case{"SurrogateStrict", {0xED, 0xA0, 0x80}, convSourceIllegal, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ConvertUTF8toUTF32, LenientModeReplacesSurrogatesAndGoesOn) {
    const Conversion got = Convert({0xED, 0xA0, 0x80, 0x41}, convLenient);
    EXPECT_EQ(got.result, convOk);
    EXPECT_EQ(got.units, (std::vector<unsigned int>{0xFFFD, 0x41}));
    // ED BF BF is U+DFFF, the last surrogate, as ED A0 80 above is U+D800, the first. The flag
    // value 7 gives the same replacement.
    EXPECT_EQ(Convert({0xED, 0xBF, 0xBF}, static_cast<ConversionFlags>(7)).units, std::vector<unsigned int>{0xFFFD});
}

TEST(ConvertUTF8toUTF32, FullTargetStopsBeforeTheNextCharacter) {
    // Three characters for two units: the first two stay written and the result tells that the
    // target ran out.
    const Conversion got = Convert({0x61, 0x62, 0x63}, convStrict, 2);
    EXPECT_EQ(got.result, convTargetExhausted);
    EXPECT_EQ(got.units, (std::vector<unsigned int>{0x61, 0x62}));
}

TEST(ConvertUTF8toUTF32, NullArgumentsAreRefused) {
    // Needed only for its address, so it has no initial value.
    unsigned int unit;
    const unsigned char byte = 0x41;
    EXPECT_EQ(ConvertUTF8toUTF32(nullptr, &byte, &unit, &unit + 1, convStrict), convSourceIllegal);
    EXPECT_EQ(ConvertUTF8toUTF32(&byte, &byte + 1, nullptr, nullptr, convStrict), convSourceIllegal);
}

}  // namespace
