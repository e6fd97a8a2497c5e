// The byte-order readers and the conversion of a value's first component.
#include <rastrelle/exif.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

TEST(ExifByteOrder, Readers) {
    unsigned char bytes[] = {0x12, 0x34, 0x86, 0x78};
    Cexif reader(nullptr);
    EXPECT_EQ(reader.Get16u(bytes), 0x3412);
    EXPECT_EQ(reader.Get32u(bytes), 0x78863412u);
    EXPECT_EQ(reader.Get32s(bytes), 0x78863412);
    // Get16m reads the high byte first whatever the flag says; the same call below, with the flag
    // set, gives the same value.
    EXPECT_EQ(reader.Get16m(bytes), 0x1234);
    reader.m_bBigEndian = 1;
    EXPECT_EQ(reader.Get16u(bytes), 0x1234);
    EXPECT_EQ(reader.Get16u(bytes + 2), 0x8678);
    EXPECT_EQ(reader.Get32u(bytes), 0x12348678u);
    EXPECT_EQ(reader.Get16m(bytes), 0x1234);
    unsigned char negative[] = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(reader.Get32s(negative), -2);
    EXPECT_EQ(reader.Get32u(negative), 0xFFFFFFFEu);
}

// Each row is stored little-endian and read twice, the second time with its bytes swapped and the
// flag set. A rational with a zero denominator gives 0, and so do formats without a numeric value.
TEST(ExifByteOrder, ConvertAnyFormat) {
    struct Case {
        int format;
        unsigned char little[8];
        double expected;
    };
    const float single = 1.5f;
    const double twice = -0.1;
    Case cases[] = {
        {1, {0xF0}, 240},
        {2, {'A', 'B'}, 0},
        {3, {0x34, 0x12}, 0x1234},
        {4, {0xFE, 0xFF, 0xFF, 0xFF}, 4294967294.0},
        {5, {3, 0, 0, 0, 4, 0, 0, 0}, 0.75},
        {5, {3, 0, 0, 0, 0, 0, 0, 0}, 0},
        {5, {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}, -0.5},  // both halves are read as signed
        {6, {0xF0}, -16},
        {7, {1, 2, 3, 4}, 0},
        {8, {0xFE, 0xFF}, -2},
        {9, {0xFE, 0xFF, 0xFF, 0xFF}, -2},
        {10, {0xF6, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0}, -2.5},
        {11, {}, single},
        {12, {}, twice},
        {0, {1, 2, 3, 4}, 0},
        {13, {1, 2, 3, 4}, 0},
    };
    // Rows 12 and 13 are formats 11 and 12, whose bytes are copied from the host's own numbers. A
    // row inserted before them shifts these indexes, and the copies count as little-endian only on
    // a little-endian host.
    std::memcpy(cases[12].little, &single, 4);
    std::memcpy(cases[13].little, &twice, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Cexif reader(nullptr);
        unsigned char value[8];
        // A fresh copy for each row, as the swap below works in place.
        std::memcpy(value, c.little, 8);
        EXPECT_EQ(reader.ConvertAnyFormat(value, c.format), c.expected);
        // The same number stored big-endian: each component of 2 or 4 bytes reversed, and the
        // 8-byte double as a whole.
        reader.m_bBigEndian = 1;
        // Rationals fall under width 4: numerator and denominator are reversed separately and keep
        // their order. The formats expected to give 0 land there too, where the width makes no
        // difference.
        const int width = c.format == 3 || c.format == 8 ? 2 : c.format == 12 ? 8 : c.format == 1 || c.format == 6 ? 1 : 4;
        for (int start = 0; start < 8; start += width) std::reverse(value + start, value + start + width);
        EXPECT_EQ(reader.ConvertAnyFormat(value, c.format), c.expected);
    }
}

}  // namespace
