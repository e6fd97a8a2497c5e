// The walk over the JPEG segments: markers, lengths, kept and discarded segments, comments and
// the frame.
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace std::string_literals;

namespace exif_test {
namespace {

// Compares only the first EXIF_HOST_INFO_SIZE bytes; anything stored after them is not covered.
bool IsZero(const tag_ExifInfo& info) {
    static const tag_ExifInfo zero{};
    return std::memcmp(&info, &zero, EXIF_HOST_INFO_SIZE) == 0;
}

Tiff MakeOnly(const std::string& make) {
    Tiff tiff;
    tiff.AddDirectory({tiff.Ascii(0x010F, make)});
    return tiff;
}

// One input and how the walk must end: the result, the reader's error text and what it prints. The
// check is for further conditions and may be null.
struct WalkCase {
    const char* name;
    Bytes jpeg;
    bool decoded;
    const char* error;
    const char* out;
    std::function<void(const Parsed&)> check;
};

TEST(MarkerWalk, EndsAndErrors) {
    const Bytes scan = ScanSegment();
    const Bytes exif = ExifSegment(MakeOnly("Acme"));
    const Bytes app0 = Segment(0xE0, Text("JFIF"));
    // Twenty kept segments are already too many once the scan is still to come.
    std::vector<Bytes> twentyKept = {Soi()};
    for (int i = 0; i < 20; ++i) twentyKept.push_back(Segment(0xDB, {0}));
    twentyKept.push_back(scan);
    // Nineteen kept segments and the scan make 20, which is accepted. The APP0 and non-Exif APP1
    // segments between them are dropped, so they must not use up places.
    std::vector<Bytes> nineteenKept = {Soi()};
    for (int i = 0; i < 19; ++i) nineteenKept.push_back(Segment(0xDB, {0}));
    for (int i = 0; i < 5; ++i) nineteenKept.push_back(app0);
    for (int i = 0; i < 3; ++i) nineteenKept.push_back(Segment(0xE1, Text("http://ns")));
    nineteenKept.push_back(scan);

    // Failures are reported in two ways, and each case pins which one applies: some fill the error
    // text, others print a line and leave the text empty. In the padding cases the scan's own 0xFF
    // counts too, so five added bytes make six. A length includes its own two bytes, hence 0 and 1
    // are invalid while 2 is an empty payload.
    const std::vector<WalkCase> cases = {
        {"not a JPEG", Text("GIF89a"), false, "", "", [](const Parsed& r) { EXPECT_TRUE(IsZero(r.info)); }},
        {"empty file", {}, false, "", "", [](const Parsed& r) { EXPECT_TRUE(IsZero(r.info)); }},
        {"start of image only half", {0xFF, 0xD9}, false, "", "", nullptr},
        {"scan reached", Concat({Soi(), scan}), true, "", "", nullptr},
        {"APP1 code without 0xFF", Concat({Soi(), Bytes(exif.begin() + 1, exif.end()), scan}), true, "", "",
         [](const Parsed& r) { EXPECT_STREQ(r.info.szMake, "Acme"); }},
        {"six padding bytes", Concat({Soi(), Bytes(5, 0xFF), scan}), true, "", "", nullptr},
        {"seven padding bytes", Concat({Soi(), Bytes(6, 0xFF), scan}), false, "", "too many padding unsigned chars\n",
         nullptr},
        {"length 0", Concat({Soi(), {0xFF, 0xDB, 0, 0}}), false, "invalid marker", "", nullptr},
        {"length 1", Concat({Soi(), {0xFF, 0xDB, 0, 1}}), false, "invalid marker", "", nullptr},
        {"length 2 keeps an empty segment", Concat({Soi(), {0xFF, 0xDB, 0, 2}, scan}), true, "", "",
         [](const Parsed& r) {
             // The empty segment and the scan. The stored size includes the two length bytes, so
             // it is 2 and not 0.
             EXPECT_EQ(r.reader->m_nSectionCount, 2);
             EXPECT_EQ(r.reader->m_aSections[0].nSize, 2);
             EXPECT_EQ(r.reader->m_aSections[0].nMarker, 0xDB);
         }},
        {"end of file where a marker is due", Soi(), false, "invalid marker", "", nullptr},
        {"end of image without a length", Concat({Soi(), {0xFF, 0xD9}}), false, "invalid marker", "", nullptr},
        {"end of image with a length", Concat({Soi(), {0xFF, 0xD9, 0, 2}}), false, "", "No image in jpeg!\n",
         nullptr},
        {"cut off segment", Concat({Soi(), {0xFF, 0xDB, 0, 10, 1, 2, 3}}), false, "Premature end of file?", "",
         [](const Parsed& r) {
             // The buffer is already in its slot when the read falls short, but the count has not
             // been raised. Cleanup that went by the count alone would miss this buffer.
             EXPECT_EQ(r.reader->m_nSectionCount, 0);
             EXPECT_NE(r.reader->m_aSections[0].pData, nullptr);
         }},
        {"twenty kept segments", Concat(twentyKept), false, "Too many sections in jpg file", "", nullptr},
        {"discarded segments do not count", Concat(nineteenKept), true, "", "",
         [](const Parsed& r) { EXPECT_EQ(r.reader->m_nSectionCount, 20); }},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Decode(c.jpeg);
        EXPECT_EQ(run->decoded, c.decoded);
        EXPECT_EQ(run->error(), c.error);
        EXPECT_EQ(run->out, c.out);
        // Runs after the common checks and sees the whole reader, not just the record.
        if (c.check) c.check(*run);
    }
}

TEST(MarkerWalk, KeepsOnlyTheSegmentsThatMatter) {
    const Bytes jpeg = Concat({Soi(), Segment(0xE0, Text("JFIF")), Segment(0xFE, Text("one")),
                               Segment(0xFE, Text("two")), Segment(0xE1, Text("http://ns.example/")),
                               ExifSegment(MakeOnly("Acme")), Segment(0xDB, {0, 1}), ScanSegment()});
    const auto run = Decode(jpeg);
    ASSERT_TRUE(run->decoded);
    // In file order: the first comment, the Exif block, the table and the scan. The APP0 segment,
    // the second comment and the APP1 segment that holds no Exif are gone.
    const int expected[] = {0xFE, 0xE1, 0xDB, 0xDA};
    ASSERT_EQ(run->reader->m_nSectionCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run->reader->m_aSections[i].nMarker, expected[i]);
        EXPECT_NE(run->reader->m_aSections[i].pData, nullptr);
    }
    // Dropped segments must leave no pointer behind in the unused slots.
    for (int i = 4; i < JPEG_MAX_SECTIONS; ++i) EXPECT_EQ(run->reader->m_aSections[i].pData, nullptr);
    // The kept segment starts with its length bytes.
    EXPECT_EQ(run->reader->m_aSections[0].pData[1], 5);
    // The payload follows the two length bytes, which hold 5 here: 2 for themselves and 3 for
    // "one".
    EXPECT_EQ(std::memcmp(run->reader->m_aSections[0].pData + 2, "one", 3), 0);
    EXPECT_TRUE(run->info.bIsExif);
}

TEST(MarkerWalk, Frame) {
    struct FrameCase {
        int marker;
        Bytes payload;
        int height, width, color, sofMarker;
    };
    // The payload is the precision, the height, the width and the component count, with sizes in
    // big-endian order: 01 E0 is 480 and 02 80 is 640. Only three components count as colour; one
    // and four both give 0. C4, C8 and CC lie within the range of frame codes but must leave the
    // record alone.
    const FrameCase cases[] = {
        {0xC0, {8, 0x01, 0xE0, 0x02, 0x80, 3}, 480, 640, 1, 0xC0},
        {0xC2, {8, 0, 1, 0, 2, 1}, 1, 2, 0, 0xC2},
        {0xCF, {12, 0xFF, 0xFF, 0x12, 0x34, 4}, 65535, 0x1234, 0, 0xCF},
        {0xC4, {8, 0, 1, 0, 2, 3}, 0, 0, 0, 0},  // a table, not a frame
        {0xC8, {8, 0, 1, 0, 2, 3}, 0, 0, 0, 0},
        {0xCC, {8, 0, 1, 0, 2, 3}, 0, 0, 0, 0},
        {0xC1, {8, 0, 1, 0, 2}, 0, 0, 0, 0},     // too short to hold the component count
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.marker);
        const auto run = Decode(Concat({Soi(), Segment(c.marker, c.payload), ScanSegment()}));
        // A segment that is not a usable frame is passed over, and the walk still reaches the
        // scan.
        EXPECT_TRUE(run->decoded);
        EXPECT_EQ(run->info.nJpegHeight, c.height);
        EXPECT_EQ(run->info.nJpegWidth, c.width);
        EXPECT_EQ(run->info.bColor, c.color);
        EXPECT_EQ(run->info.nSofMarker, c.sofMarker);
    }
}

TEST(MarkerWalk, Comments) {
    // Marks both sides of the limit: index 997 is the 998th byte and the last one kept, so the 'y'
    // must appear and the 'z' must not.
    Bytes long_comment(1200, 'x');
    long_comment[997] = 'y';
    long_comment[998] = 'z';
    struct CommentCase {
        const char* name;
        Bytes payload;
        std::string expected;
    };
    // A carriage return is dropped before a line feed and becomes '?' elsewhere, even at the very
    // end. Other control bytes, zero included, also become '?', while tab, 0x7F and high bytes
    // pass unchanged.
    const CommentCase cases[] = {
        {"plain", Text("hello world"), "hello world"},
        {"empty", {}, ""},
        {"carriage return and line feed", Text("a\r\nb"), "a\nb"},
        {"lone carriage return", Text("a\rb"), "a?b"},
        {"carriage return last", Text("ab\r"), "ab?"},
        {"controls, tab and high bytes", {'a', 1, '\t', 0, 0x7F, 0xE9}, std::string("a?\t?\x7F\xE9")},
        {"first 998 bytes", long_comment, std::string(997, 'x') + "y"},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The second comment must never win. The empty case shows that this holds even when the
        // first one left no text.
        const auto run = Decode(Concat({Soi(), Segment(0xFE, c.payload), Segment(0xFE, Text("second")), ScanSegment()}));
        EXPECT_TRUE(run->decoded);
        EXPECT_EQ(std::string(run->info.szComment), c.expected);
    }
}

TEST(MarkerWalk, CommentAndExifBlockOrder) {
    Tiff withUserComment;
    // The s suffix keeps the zero bytes inside the literal; a plain C string would end after
    // "ASCII". Those first 8 bytes name the character set and are not part of the text.
    withUserComment.AddDirectory({withUserComment.Undefined(0x9286, Text("ASCII\0\0\0from exif"s))});
    // A comment before the Exif block is emptied by it; one after it replaces the user comment.
    EXPECT_STREQ(Decode(Concat({Soi(), Segment(0xFE, Text("early")), ExifSegment(MakeOnly("A")), ScanSegment()}))
                     ->info.szComment,
                 "");
    EXPECT_STREQ(Decode(Concat({Soi(), Segment(0xFE, Text("early")), ExifSegment(withUserComment), ScanSegment()}))
                     ->info.szComment,
                 "from exif");
    EXPECT_STREQ(Decode(Concat({Soi(), ExifSegment(withUserComment), Segment(0xFE, Text("late")), ScanSegment()}))
                     ->info.szComment,
                 "late");
}

TEST(MarkerWalk, LastExifSegmentDecides) {
    Tiff bad;
    bad.AddDirectory({bad.Ascii(0x010F, "Second")});
    // Within the segment the TIFF block begins at index 10, after 4 bytes of marker and length and
    // the 6 bytes of "Exif" with its two zeros.
    Bytes badSegment = ExifSegment(bad);
    badSegment[10] = 'X';  // byte-order mark "XI"
    const auto run = Decode(Concat({Soi(), ExifSegment(MakeOnly("First")), badSegment, ScanSegment()}));
    // The second block is refused at its header, which withdraws the flag set by the first. Its
    // entries are never read, so the first maker stays in the record.
    EXPECT_FALSE(run->info.bIsExif);
    EXPECT_STREQ(run->info.szMake, "First");
    EXPECT_EQ(run->error(), "Invalid Exif alignment marker.");

    // Too short to hold the Exif and TIFF headers: set aside like any other APP1 segment.
    const Bytes shortSegment = Segment(0xE1, {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0});
    const auto kept = Decode(Concat({Soi(), ExifSegment(MakeOnly("First")), shortSegment, ScanSegment()}));
    EXPECT_TRUE(kept->info.bIsExif);
    // The good Exif block and the scan; the short segment was dropped and did not reset the flag.
    EXPECT_EQ(kept->reader->m_nSectionCount, 2);
    const auto alone = Decode(Concat({Soi(), Segment(0xE1, Text("Exif")), ScanSegment()}));
    EXPECT_FALSE(alone->info.bIsExif);
    EXPECT_EQ(alone->reader->m_nSectionCount, 1);
}

// Given no record, the reader makes a zeroed one of its own. Given one, it uses it as it stands,
// so the caller has to clear it first, as Decode does.
TEST(Cexif, OwnsARecordOnlyWhenGivenNone) {
    Cexif owning(nullptr);
    ASSERT_NE(owning.m_pExifInfo, nullptr);
    EXPECT_TRUE(owning.m_bOwnsInfo);
    EXPECT_TRUE(IsZero(*owning.m_pExifInfo));
    EXPECT_EQ(owning.m_pExifInfo->pThumbnail, nullptr);
    EXPECT_FALSE(owning.m_pExifInfo->bIsExif);
    EXPECT_STREQ(owning.m_szError, "");
    EXPECT_EQ(owning.m_nSectionCount, 0);
    EXPECT_EQ(owning.m_bBigEndian, 0);

    tag_ExifInfo mine;
    // A nonzero fill, so that clearing by the constructor would show.
    std::memset(&mine, 0x5A, sizeof mine);
    Cexif borrowing(&mine);
    EXPECT_EQ(borrowing.m_pExifInfo, &mine);
    EXPECT_FALSE(borrowing.m_bOwnsInfo);
    EXPECT_EQ(mine.szMake[0], 0x5A);  // not cleared
}

}  // namespace
}  // namespace exif_test
