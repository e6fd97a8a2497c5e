// Each tag family of the directories into the record, in both byte orders.
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

using namespace std::string_literals;

namespace exif_test {
namespace {

// The entries come from a callback rather than a finished list because their bytes depend on the
// byte order of the Tiff that makes them; one table can then serve both passes.
struct TagCase {
    const char* name;
    std::function<std::vector<Entry>(const Tiff&)> entries;
    std::function<void(const tag_ExifInfo&)> check;
};

// Every case runs in a little-endian and a big-endian block.
void RunTagCases(const std::vector<TagCase>& cases) {
    for (bool big : {false, true}) {
        for (const TagCase& c : cases) {
            // The checks run inside lambdas shared by both passes, so a failure there does not say
            // which case or byte order it came from. II marks the little-endian block and MM the
            // big-endian one, as in a TIFF header.
            SCOPED_TRACE(std::string(c.name) + (big ? " (MM)" : " (II)"));
            Tiff tiff(big);
            tiff.AddDirectory(c.entries(tiff));
            const auto run = Decode(Photo(tiff));
            // Both flags are required in each case, so a block with a skipped or out-of-range
            // value must still count as decoded Exif.
            EXPECT_TRUE(run->decoded);
            EXPECT_TRUE(run->info.bIsExif);
            c.check(run->info);
        }
    }
}

// Compares a float by its exact bits. EXPECT_EQ on the floats themselves would also take -0.0 for
// 0.0.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// The inputs of 40 and 50 characters are longer than what the record is expected to keep. Building
// a std::string from the field reads up to the first zero byte, so these two cases also show that
// a shortened copy is terminated.
TEST(ExifTags, TextFields) {
    RunTagCases({
        {"make and model",
         [](const Tiff& t) { return std::vector{t.Ascii(0x010F, "Acme"), t.Ascii(0x0110, "Model 7 Pro")}; },
         [](const tag_ExifInfo& i) {
             EXPECT_STREQ(i.szMake, "Acme");
             EXPECT_STREQ(i.szModel, "Model 7 Pro");
         }},
        {"long make keeps 31 bytes", [](const Tiff& t) { return std::vector{t.Ascii(0x010F, std::string(40, 'm'))}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(std::string(i.szMake), std::string(31, 'm')); }},
        {"long model keeps 39 bytes", [](const Tiff& t) { return std::vector{t.Ascii(0x0110, std::string(50, 'q'))}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(std::string(i.szModel), std::string(39, 'q')); }},
        {"exif version", [](const Tiff& t) { return std::vector{t.Undefined(0x9000, Text("0232"))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szExifVersion, "0232"); }},
        {"date separators",
         [](const Tiff& t) { return std::vector{t.Ascii(0x9003, "2012:05:17 10:20:30")}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szDateTimeOriginal, "2012-05-17 10:20:30"); }},
        {"short date leaves the next entry intact",
         [](const Tiff& t) { return std::vector{t.Ascii(0x9003, "201"), t.Short(0x0112, 6)}; },
         [](const tag_ExifInfo& i) {
             // In a full date the separators to be rewritten stand at offsets 4 and 7, past the
             // end of this value. The orientation entry behind it must still read as 6, which
             // shows that no byte was changed beyond the three characters.
             EXPECT_STREQ(i.szDateTimeOriginal, "201");
             EXPECT_EQ(i.nOrientation, 6);
         }},
        {"value without terminator stops at its end",
         [](const Tiff& t) {
             // All eight letters go into the block and only the count is lowered afterwards, so a
             // reader that searched for a terminator instead of obeying the count would go on into
             // "EOS".
             Entry make = t.Ascii(0x010F, "CanonEOS");
             make.count = 5;  // "Canon": the bytes after it are no part of the value
             return std::vector{make, t.Ascii(0x0110, "Next value")};
         },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szMake, "Canon"); }},
    });
}

// The text is expected to begin at the first of bytes 5 to 9 that is neither zero nor a space: at
// 8 for "ASCII", three zeros and "Hello", and at 5 for "ASCIIHi". In the "late" case those five
// bytes are only zeros and spaces and the text begins at byte 10, so the comment stays empty.
TEST(ExifTags, UserComment) {
    // The s suffix keeps the zero bytes inside the literals; a plain literal would end at the
    // first one. The UNICODE case compares equal although more bytes follow, because EXPECT_STREQ
    // stops at the first zero byte.
    RunTagCases({
        {"ASCII prefix, trailing spaces",
         [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASCII\0\0\0Hello   "s))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, "Hello"); }},
        {"text right after the prefix", [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASCIIHi"))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, "Hi"); }},
        {"ASCII prefix and nothing in bytes 5 to 9",
         [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASCII\0 \0 \0late"s))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, ""); }},
        {"other character codes are copied whole",
         [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("UNICODE\0H\0i\0"s))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, "UNICODE"); }},
        {"shorter than the prefix", [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASC"))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, "ASC"); }},
        {"spaces only", [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASCII     "))}; },
         [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szComment, ""); }},
        {"199 bytes at most",
         [](const Tiff& t) { return std::vector{t.Undefined(0x9286, Text("ASCII\0\0\0"s + std::string(300, 'c')))}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(std::string(i.szComment), std::string(199, 'c')); }},
    });
}

TEST(ExifTags, Numbers) {
    RunTagCases({
        {"orientation", [](const Tiff& t) { return std::vector{t.Short(0x0112, 8)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.nOrientation, 8); }},
        {"resolution", [](const Tiff& t) { return std::vector{t.Rational(0x011A, 300, 1), t.Rational(0x011B, 145, 2)}; },
         [](const tag_ExifInfo& i) {
             // 300 and 145/2 = 72.5 have exact float forms, so these comparisons need no
             // tolerance.
             EXPECT_EQ(i.fXResolution, 300.0f);
             EXPECT_EQ(i.fYResolution, 72.5f);
         }},
        {"exposure and aperture",
         [](const Tiff& t) {
             return std::vector{t.Rational(0x829A, 1, 125), t.Rational(0x829D, 28, 10), t.Rational(0x920A, 50, 1)};
         },
         [](const tag_ExifInfo& i) {
             // 1/125 and 28/10 have no exact binary form. The expected value is therefore the
             // double quotient rounded to float, and the field must match it exactly.
             EXPECT_EQ(i.fExposureTime, static_cast<float>(1.0 / 125));
             EXPECT_EQ(i.fFNumber, static_cast<float>(28.0 / 10));
             EXPECT_EQ(i.fFocalLength, 50.0f);
         }},
        {"signed rationals and distance",
         [](const Tiff& t) {
             // The helper takes unsigned parts, so -2 goes in as its 32-bit two's complement
             // pattern. Format 10, the signed rational of TIFF, then makes the reader see -2/3;
             // read as unsigned, the same bytes would give about 1431655765.
             Entry bias = t.Rational(0x9204, uint32_t(-2), 3);
             bias.format = 10;
             Entry brightness = t.Rational(0x9203, uint32_t(-7), 2);
             brightness.format = 10;
             return std::vector{bias, brightness, t.Rational(0x9206, 5, 0)};
         },
         [](const tag_ExifInfo& i) {
             EXPECT_EQ(i.fExposureBias, static_cast<float>(-2.0 / 3));
             EXPECT_EQ(i.fBrightness, -3.5f);
             EXPECT_EQ(i.fSubjectDistance, 0.0f);  // a zero denominator
         }},
        {"integer fields",
         [](const Tiff& t) {
             return std::vector{t.Short(0x8822, 2), t.Short(0x9207, 5), t.Short(0x9208, 10), t.Rational(0x9102, 9, 2)};
         },
         [](const tag_ExifInfo& i) {
             EXPECT_EQ(i.nExposureProgram, 2);
             EXPECT_EQ(i.nMeteringMode, 5);
             EXPECT_EQ(i.nLightSource, 10);
             // 9/2 is 4.5 and the integer field must hold 4; rounding halves up would give 5.
             EXPECT_EQ(i.nCompressedBpp, 4);
         }},
        {"values out of the int range", [](const Tiff& t) { return std::vector{t.Long(0x8822, 0xFFFFFFFF), t.Float(0x9207, NAN)}; },
         [](const tag_ExifInfo& i) {
             // Neither 4294967295 nor NaN fits an int, and both must come out as INT_MIN; wrapping
             // the first would give -1. C++ leaves the conversion of such floating-point values to
             // int undefined, so a plain cast could not promise this result.
             EXPECT_EQ(i.nExposureProgram, INT_MIN);
             EXPECT_EQ(i.nMeteringMode, INT_MIN);
         }},
        {"float and double in the block's order",
         [](const Tiff& t) { return std::vector{t.Float(0x920A, 35.5f), t.Double(0x9206, 2.25)}; },
         [](const tag_ExifInfo& i) {
             // A double takes eight bytes, so in a block of foreign byte order all eight must be
             // reversed together, not each half of four by itself.
             EXPECT_EQ(i.fFocalLength, 35.5f);
             EXPECT_EQ(i.fSubjectDistance, 2.25f);
         }},
        {"a rational without components is skipped",
         [](const Tiff&) { return std::vector{Tiff::Raw(0x829A, 5, 0, 0x12345678)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fExposureTime, 0.0f); }},
    });
}

TEST(ExifTags, IsoFlashAndOrientationRules) {
    // Each case sets one tag and lists all three fields, so a value that lands in the wrong field
    // fails as well.
    struct Case {
        uint16_t tag;
        uint32_t value;
        int iso, flash, orientation;
    };
    // ISO values from 1 to 49 are scaled by 200, so 49 becomes 9800, while 50 and 0 stay as they
    // are. The flash counts as fired for 0x19, 0x01 and 0x04, which each have one of the low three
    // bits set, but not for 0x10, which has none of them. Orientation accepts 1 and drops 0 and 9.
    const Case cases[] = {
        {0x8827, 25, 5000, 0, 0},   {0x8827, 49, 9800, 0, 0},  {0x8827, 50, 50, 0, 0},
        {0x8827, 0, 0, 0, 0},       {0x8827, 3200, 3200, 0, 0}, {0x9209, 0x10, 0, 0, 0},
        {0x9209, 0x19, 0, 1, 0},    {0x9209, 0x01, 0, 1, 0},   {0x9209, 0x04, 0, 1, 0},
        {0x0112, 1, 0, 0, 1},       {0x0112, 0, 0, 0, 0},      {0x0112, 9, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.tag << " " << std::dec << c.value);
        Tiff tiff;
        // The make entry comes after the tag under test, so reading it back shows that decoding
        // went on, even past a rejected orientation.
        tiff.AddDirectory({tiff.Long(c.tag, c.value), tiff.Ascii(0x010F, "After")});
        const auto run = Decode(Photo(tiff));
        EXPECT_EQ(run->info.nIsoSpeed, c.iso);
        EXPECT_EQ(run->info.bFlashFired, c.flash);
        EXPECT_EQ(run->info.nOrientation, c.orientation);
        EXPECT_STREQ(run->info.szMake, "After");
        const bool badOrientation = c.tag == 0x0112 && (c.value < 1 || c.value > 8);
        EXPECT_EQ(run->error(), badOrientation ? "Undefined rotation value" : "");
    }
    // A negative ISO far below the range keeps the low 32 bits of the product.
    Tiff tiff;
    // The value is stored as unsigned bits, and format 9, the signed long of TIFF, makes it read
    // as -20000000 instead of 4274967296.
    Entry iso = tiff.Long(0x8827, uint32_t(-20000000));
    iso.format = 9;
    tiff.AddDirectory({iso});
    // The product is -4000000000, which an int cannot hold; its low 32 bits are 294967296. The
    // multiplication is done in 64 bits so that the expectation itself does not overflow.
    EXPECT_EQ(Decode(Photo(tiff))->info.nIsoSpeed, static_cast<int32_t>(int64_t{-20000000} * 200));
}

// A shutter speed fills the exposure time only while it is unset, whereas an exposure time entry
// replaces what a shutter speed left. Among the apertures the first one stays: 2 gives f/2, and
// the later 6, which would give f/8, is ignored.
TEST(ExifTags, ExposurePrecedence) {
    // Shutter speed 7 means 1/2^7 = 1/128 s, and aperture 4 means 2^(4/2) = f/4. The aperture
    // expectations repeat the exp and log formula rather than name 4 and 2, since its rounding may
    // miss the round number by a bit.
    RunTagCases({
        {"exposure time before shutter speed",
         [](const Tiff& t) { return std::vector{t.Rational(0x829A, 1, 125), t.Rational(0x9201, 10, 1)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fExposureTime, static_cast<float>(1.0 / 125)); }},
        {"shutter speed alone", [](const Tiff& t) { return std::vector{t.Rational(0x9201, 7, 1)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fExposureTime, 1.0f / 128); }},
        {"exposure time after shutter speed overwrites",
         [](const Tiff& t) { return std::vector{t.Rational(0x9201, 7, 1), t.Rational(0x829A, 1, 60)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fExposureTime, static_cast<float>(1.0 / 60)); }},
        {"aperture alone", [](const Tiff& t) { return std::vector{t.Rational(0x9202, 4, 1)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fFNumber, static_cast<float>(std::exp(4 * std::log(2.0) * 0.5))); }},
        {"max aperture only while unset",
         [](const Tiff& t) { return std::vector{t.Rational(0x9205, 2, 1), t.Rational(0x9202, 6, 1)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fFNumber, static_cast<float>(std::exp(2 * std::log(2.0) * 0.5))); }},
        {"f-number wins", [](const Tiff& t) { return std::vector{t.Rational(0x829D, 56, 10), t.Rational(0x9202, 4, 1)}; },
         [](const tag_ExifInfo& i) { EXPECT_EQ(i.fFNumber, 5.6f); }},
    });
}

TEST(ExifTags, UnitTablesAndSensorWidth) {
    struct Case {
        uint16_t unit;
        uint32_t bits;
    };
    // 0x3F800000 is 1.0f, so units 1 and 2 are both expected as one inch. Units 0 and 6 lie
    // outside the table on either side and give 0.
    const Case cases[] = {{1, 0x3F800000}, {2, 0x3F800000}, {3, 0x3EC99326}, {4, 0x3D214285}, {5, 0x3825214D},
                          {0, 0},          {6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Tiff tiff;
        tiff.AddDirectory({tiff.Short(0x0128, c.unit), tiff.Short(0xA210, c.unit)});
        const auto run = Decode(Photo(tiff));
        EXPECT_EQ(Bits(run->info.fResolutionUnitInches), c.bits);
        EXPECT_EQ(Bits(run->info.fFocalPlaneUnitInches), c.bits);
    }
    Tiff tiff;
    tiff.AddDirectory({tiff.Short(0xA210, 3), tiff.Long(0xA002, 3000), tiff.Long(0xA003, 2000),
                       tiff.Rational(0xA20E, 1000, 1), tiff.Rational(0xA20F, 999, 1)});
    const auto run = Decode(Photo(tiff));
    const float inches = std::bit_cast<float>(0x3EC99326u);
    // The longer side times the unit, divided by the horizontal resolution: 3000 * 0.3937 / 1000
    // is about 1.181. The order of the operations matters for exact equality, because each step
    // rounds to float. The vertical resolution of 999 differs on purpose of telling the two axes
    // apart.
    EXPECT_EQ(run->info.fSensorWidth, 3000.0f * inches / 1000.0f);
    EXPECT_EQ(run->info.fFocalPlaneXRes, 1000.0f);
    EXPECT_EQ(run->info.fFocalPlaneYRes, 999.0f);
    EXPECT_EQ(run->reader->m_nMaxPixelDimension, 3000);
}

}  // namespace
}  // namespace exif_test
