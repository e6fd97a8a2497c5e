/*
 * Converts small images of each supported depth to 32 bits and compares the pixels with expected
 * colours, including how table indices are unpacked and what alpha results. A second group calls
 * DIConvertFormat with TMPDIR pointing at an empty private folder, and checks its return value,
 * the unchanged image and that the folder is still empty. The fixture puts the environment
 * variable back after each of those tests.
 */
#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "support/temp_folder.h"
#include "test_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

using blits_test::Bgra;
using blits_test::Handle;
using blits_test::TestImage;

// The 32-bit copy as a test image.
TestImage Converted(const TestImage& source) {
    // The handle owns the returned image and frees it on return, so the pixels are copied into the
    // test image first. After a null result the test image stays empty and the caller's comparison
    // fails.
    Handle result(ConvertImgTo32B(source.handle()));
    TestImage out;
    if (result) {
        EXPECT_EQ(DIGetBitCount(result.get()), 32);
        DICopyImage(out.handle(), result.get());
    }
    return out;
}

void SetTableEntry(const TestImage& image, int index, uint32_t bgr) {
    // The colour table follows the 40-byte header directly, with four bytes per entry.
    uint8_t* entry = reinterpret_cast<uint8_t*>(DIGetBitmapInfo(image.handle())) + 40 + 4 * index;
    std::memcpy(entry, &bgr, 4);
    entry[3] = 0x33;  // the reserved byte is not the alpha
}

TEST(ConvertImgTo32B, ThirtyTwoBitsIsAnExactCopy) {
    TestImage source(5, 3, 32);
    source.FillPattern(2);
    // Whole rows are compared, so the source's alpha must survive; the other depths get 255.
    EXPECT_EQ(Converted(source).Rows(), source.Rows());
}

TEST(ConvertImgTo32B, TwentyFourBitsGainOpaqueAlpha) {
    TestImage source(5, 3, 24);
    source.FillPattern(2);
    const TestImage out = Converted(source);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Five pixels take 15 bytes and rows are padded to 16, so a converter that ignored the
            // padding would go wrong from the second row.
            const uint8_t* p = source.Byte(3 * x, y);
            ASSERT_EQ(out.Get32(x, y), Bgra(p[0], p[1], p[2], 255));
        }
    }
}

TEST(ConvertImgTo32B, SixteenBitsAreFiveFiveFive) {
    TestImage source(4, 1, 16);
    // The last value has red 1, green 16 and blue 15. Widened from 5 to 8 bits, 15 becomes 15 * 8
    // + 15 / 4 = 123, 16 becomes 132 and 1 becomes 8.
    const uint16_t pixels[] = {0x0000, 0x7FFF, 0x001F | 0x8000, (1 << 10) | (16 << 5) | 15};
    std::memcpy(source.Byte(0, 0), pixels, sizeof pixels);
    const TestImage out = Converted(source);
    EXPECT_EQ(out.Get32(0, 0), Bgra(0, 0, 0, 255));
    EXPECT_EQ(out.Get32(1, 0), Bgra(255, 255, 255, 255));
    EXPECT_EQ(out.Get32(2, 0), Bgra(255, 0, 0, 255));  // the top bit is not read
    EXPECT_EQ(out.Get32(3, 0), Bgra(123, 132, 8, 255));
}

struct IndexedCase {
    int bitCount;
    uint8_t firstByte;
    int indices[8];  // of the first pixels, most significant bits first
};

// GoogleTest finds this by overload and prints the depth instead of the raw bytes of the struct.
void PrintTo(const IndexedCase& c, std::ostream* os) { *os << c.bitCount << " bits"; }

class ConvertIndexedTest : public testing::TestWithParam<IndexedCase> {};

TEST_P(ConvertIndexedTest, ReadsTheColourTable) {
    const IndexedCase& c = GetParam();
    // The image is as wide as one byte holds pixels, 1 at 8 bits and 8 at 1 bit, so firstByte
    // fills the whole first row.
    const int perByte = 8 / c.bitCount;
    TestImage source(perByte, 2, c.bitCount);
    // The three colour bytes differ in how they depend on the index, which exposes a wrong entry
    // or swapped channels. For index 77 they are 77, 178 and 231.
    for (int i = 0; i < (1 << c.bitCount); ++i) SetTableEntry(source, i, Bgra(i, 255 - i, 3 * i, 0));
    source.Byte(0, 0)[0] = c.firstByte;
    const TestImage out = Converted(source);
    for (int x = 0; x < perByte; ++x) {
        const int i = c.indices[x];
        EXPECT_EQ(out.Get32(x, 0), Bgra(i, 255 - i, 3 * i, 255)) << "pixel " << x;
    }
    // The second row was left at zero, so it shows entry 0.
    EXPECT_EQ(out.Get32(0, 1), Bgra(0, 255, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Depths, ConvertIndexedTest,
                         testing::Values(IndexedCase{8, 77, {77}}, IndexedCase{4, 0xA3, {10, 3}},
                                         IndexedCase{2, 0b11100100, {3, 2, 1, 0}},
                                         IndexedCase{1, 0b10110001, {1, 0, 1, 1, 0, 0, 0, 1}}));

// A header that gives the table fewer entries than the depth can index.
TEST(ConvertImgTo32B, IndicesPastAShortTableAreOpaqueBlack) {
    // Header, table and row lie back to back as in a packed bitmap: 40 + 8 + 4 bytes, the row
    // padded from 3 to 4.
    struct {
        BITMAPINFOHEADER header;
        uint32_t table[2];
        uint8_t row[4];
    } bitmap{};
    // The 2 near the end is the number of table entries in use, although 8 bits could index 256.
    bitmap.header = {40, 3, 1, 1, 8, 0, 4, 0, 0, 2, 0};
    bitmap.table[0] = Bgra(1, 2, 3, 0);
    bitmap.table[1] = Bgra(4, 5, 6, 0);
    // The last valid index, the first one past the table and the largest possible one.
    bitmap.row[0] = 1;
    bitmap.row[1] = 2;
    bitmap.row[2] = 255;
    Handle image(DICreateIndirect(reinterpret_cast<unsigned char*>(&bitmap), nullptr));
    ASSERT_EQ(DIGetBitCount(image.get()), 8);
    Handle result(ConvertImgTo32B(image.get()));
    ASSERT_TRUE(result);
    const uint8_t* p = DIGetBits(result.get());
    EXPECT_EQ(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24, Bgra(4, 5, 6, 255));
    for (int x = 1; x < 3; ++x) EXPECT_EQ(p[4 * x] | p[4 * x + 1] | p[4 * x + 2], 0) << x;
    EXPECT_EQ(p[7], 255);
}

TEST(ConvertImgTo32B, NullForNullEmptyAndOtherDepths) {
    TestImage empty;
    TestImage twelve(4, 4, 12);
    EXPECT_EQ(ConvertImgTo32B(nullptr), nullptr);
    EXPECT_EQ(ConvertImgTo32B(empty.handle()), nullptr);
    EXPECT_EQ(ConvertImgTo32B(twelve.handle()), nullptr);
}

// The conversion works in a private folder below TMPDIR and leaves nothing there.
class ConvertFormatTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        // The value is copied into a string before setenv, which may invalidate the pointer from
        // getenv.
        const char* old = std::getenv("TMPDIR");
        oldTmpdir_ = old ? old : "";
        // Keeps an unset variable apart from one set to an empty string, so that TearDown can
        // restore either.
        hadTmpdir_ = old != nullptr;
        setenv("TMPDIR", folder_.Path().c_str(), 1);
    }
    void TearDown() override {
        if (hadTmpdir_) {
            setenv("TMPDIR", oldTmpdir_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    bool FolderEmpty() const { return folder_.Entries().empty(); }

    test_support::TempFolder folder_;
    std::string oldTmpdir_;
    bool hadTmpdir_ = false;
};

TEST_F(ConvertFormatTest, OtherBitCountGivesOneAndLeavesTheImage) {
    for (int bits : {24, 32, 8}) {
        TestImage image(7, 5, bits);
        image.FillPattern(bits);
        const auto before = image.Rows();
        // The target always differs from the image's own depth: 32 for 24 bits, otherwise 24. The
        // call reports 1, yet pixels and depth stay the same.
        EXPECT_EQ(DIConvertFormat(image.handle(), bits == 24 ? 32 : 24), 1);
        EXPECT_EQ(image.Rows(), before);
        EXPECT_EQ(DIGetBitCount(image.handle()), bits);
        EXPECT_TRUE(FolderEmpty());
    }
}

TEST_F(ConvertFormatTest, SameBitCountAndNullHandles) {
    TestImage image(3, 3, 24);
    TestImage empty;
    EXPECT_EQ(DIConvertFormat(image.handle(), 24), 1);
    // A null handle succeeds for 0 bits, as if that were its own depth, but fails for 32, where an
    // empty image still gives 1.
    EXPECT_EQ(DIConvertFormat(nullptr, 0), 1);
    EXPECT_EQ(DIConvertFormat(empty.handle(), 0), 1);
    EXPECT_EQ(DIConvertFormat(nullptr, 32), 0);
    EXPECT_EQ(DIConvertFormat(empty.handle(), 32), 1);
    EXPECT_TRUE(FolderEmpty());
}

TEST_F(ConvertFormatTest, UnusableTemporaryFolderStillGivesOne) {
    // Replaces the folder chosen in SetUp; TearDown still restores the value saved there.
    setenv("TMPDIR", "/nonexistent/folder", 1);
    TestImage image(3, 3, 24);
    EXPECT_EQ(DIConvertFormat(image.handle(), 32), 1);
}

}  // namespace
