/*
 * Writes, reads back and removes a real file through wide paths, then calls the UTF-8 encoder
 * directly on a stack buffer. The fixture gives the file test a folder of its own, while the
 * encoder tests touch no disk and check both the returned flag and the bytes left in the buffer.
 */
#include <rastrelle/text.h>

#include "core/path_encode.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using rastrelle::EncodePathUTF8;
using rastrelle::kPathBufferSize;

class PrivateFolder : public ::testing::Test {
protected:
    std::wstring Wide(const std::string& ascii) const { return std::wstring(ascii.begin(), ascii.end()); }
    test_support::TempFolder folder_;
};

TEST_F(PrivateFolder, OpenWriteReadAndRemoveThroughWidePaths) {
    const std::wstring path = Wide(folder_.Path()) + L"/caf\u00E9 \U0001F600\U0001F600\U0001F600\U0001F600.txt";
    FILE* out = KelOpenFile(path.c_str(), L"wb");
    ASSERT_NE(out, nullptr) << "a path with many four-byte characters is not cut short";
    std::fputs("hello", out);
    std::fclose(out);

    FILE* in = KelOpenFile(path.c_str(), L"rb");
    ASSERT_NE(in, nullptr);
    // Eight zeroed bytes leave a terminator behind the five that fread stores, so text can be read
    // as a string below.
    char text[8] = {};
    EXPECT_EQ(std::fread(text, 1, 5, in), 5u);
    std::fclose(in);
    EXPECT_EQ(std::string(text), "hello");

    EXPECT_EQ(KelRemoveFile(path.c_str()), 1);
    // The file is gone after the first removal, so the same call now reports 0.
    EXPECT_EQ(KelRemoveFile(path.c_str()), 0);
    EXPECT_EQ(KelOpenFile(path.c_str(), L"rb"), nullptr);
    EXPECT_EQ(KelOpenFile(nullptr, L"rb"), nullptr);
    EXPECT_EQ(KelRemoveFile(nullptr), 0);
}

TEST(EncodePathUTF8, KeepsPathsUpTo2047BytesAndRefusesLonger) {
    char buffer[kPathBufferSize];
    const std::wstring fits(2047, L'a');
    EXPECT_TRUE(EncodePathUTF8(fits.c_str(), buffer));
    EXPECT_EQ(std::string(buffer).size(), 2047u);

    const std::wstring tooLong(2048, L'a');
    EXPECT_FALSE(EncodePathUTF8(tooLong.c_str(), buffer));
    EXPECT_EQ(std::string(buffer).size(), 2047u) << "cut at a character boundary, still terminated";

    // U+00E9 takes two bytes, so 2045 + 2 = 2047 still fits, while 2046 + 2 = 2048 does not: the
    // character is then dropped whole and 2046 bytes remain.
    const std::wstring wide = std::wstring(2045, L'a') + L"\u00E9";  // 2047 bytes in all
    EXPECT_TRUE(EncodePathUTF8(wide.c_str(), buffer));
    const std::wstring over = std::wstring(2046, L'a') + L"\u00E9";
    EXPECT_FALSE(EncodePathUTF8(over.c_str(), buffer));
    EXPECT_EQ(std::string(buffer).size(), 2046u);
}

TEST(EncodePathUTF8, ReplacesUnitsBeyondUnicodeAndKeepsSurrogatesApart) {
    char buffer[kPathBufferSize];
    const wchar_t beyond[] = {static_cast<wchar_t>(0x110000), 0};
    EXPECT_TRUE(EncodePathUTF8(beyond, buffer));
    EXPECT_EQ(std::string(buffer), "\xEF\xBF\xBD");

    const wchar_t negative[] = {static_cast<wchar_t>(-5), 0};
    EXPECT_TRUE(EncodePathUTF8(negative, buffer));
    EXPECT_EQ(std::string(buffer), "\xEF\xBF\xBD");

    // Each half becomes three bytes of its own, six in all, where joining them would give one
    // four-byte character.
    const wchar_t pair[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDC00), 0};
    EXPECT_TRUE(EncodePathUTF8(pair, buffer));
    EXPECT_EQ(std::string(buffer), "\xED\xA0\x80\xED\xB0\x80");

    EXPECT_TRUE(EncodePathUTF8(nullptr, buffer));
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
