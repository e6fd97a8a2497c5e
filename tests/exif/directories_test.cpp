// The TIFF header, the directory structure (sub-directories, the next-directory chain, the
// thumbnail) and what malformed lengths, offsets and links do.
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace exif_test {
namespace {

constexpr uint32_t kTiffStart = 12;  // of the APP1 segment as kept: length bytes and "Exif\0\0"

// IFD0 with a make and the Exif sub-directory (which holds the interoperability one), then
// IFD1 with the thumbnail.
Tiff FullBlock(bool big, const Bytes& thumbnail) {
    Tiff tiff(big);
    // The zero given to the 0x8769 entry is a placeholder: the offset of the sub-directory is
    // known only once that has been added. SetField fills it in below by the entry's position in
    // this list, so reordering the entries breaks the links.
    const uint32_t ifd0 = tiff.AddDirectory({tiff.Ascii(0x010F, "Maker"), tiff.Long(0x8769, 0), tiff.Short(0x0112, 3)});
    const uint32_t exifDir = tiff.AddDirectory({tiff.Rational(0x829A, 1, 250), tiff.Long(0xA005, 0)});
    const uint32_t interop = tiff.AddDirectory({tiff.Long(0x8827, 400)});
    const uint32_t ifd1 = tiff.AddDirectory({tiff.Long(0x0201, 0), tiff.Long(0x0202, uint32_t(thumbnail.size()))});
    // Taken before the append, so it is the offset at which the thumbnail begins.
    const uint32_t thumbAt = tiff.Size();
    tiff.Append(thumbnail);
    tiff.SetField(ifd0, 1, exifDir);
    tiff.SetField(exifDir, 1, interop);
    // The second directory is reached by the next link, not by an entry as the sub-directories
    // are.
    tiff.SetNext(ifd0, ifd1);
    tiff.SetField(ifd1, 0, thumbAt);
    return tiff;
}

TEST(ExifDirectories, BothByteOrdersReachEveryDirectory) {
    const Bytes thumbnail = {0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9};
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        const auto run = Decode(Photo(FullBlock(big, thumbnail)));
        EXPECT_TRUE(run->decoded);
        EXPECT_TRUE(run->info.bIsExif);
        EXPECT_EQ(run->reader->m_bBigEndian, big ? 1 : 0);
        EXPECT_STREQ(run->info.szMake, "Maker");
        EXPECT_EQ(run->info.nOrientation, 3);
        // Compared after the same narrowing to float, because 1/250 has no exact binary form.
        EXPECT_EQ(run->info.fExposureTime, static_cast<float>(1.0 / 250));
        // This value sits two links down, in the directory that the Exif sub-directory points to.
        EXPECT_EQ(run->info.nIsoSpeed, 400);
        // The block holds no size entries, so the width and height come from the photo around it.
        EXPECT_EQ(run->info.nJpegWidth, 640);
        EXPECT_EQ(run->info.nJpegHeight, 480);
        EXPECT_EQ(run->error(), "");
        ASSERT_EQ(run->info.nThumbnailSize, thumbnail.size());
        EXPECT_EQ(Bytes(run->info.pThumbnail, run->info.pThumbnail + thumbnail.size()), thumbnail);
        // The thumbnail points into the kept APP1 segment.
        const JpegSection& app1 = run->reader->m_aSections[0];
        EXPECT_EQ(app1.nMarker, 0xE1);
        EXPECT_GE(run->info.pThumbnail, app1.pData + kTiffStart);
        EXPECT_LE(run->info.pThumbnail + thumbnail.size(), app1.pData + app1.nSize);
    }
}

TEST(ExifDirectories, NeverChangesTheFileBytes) {
    using namespace std::string_literals;
    Tiff tiff;
    // The same tag comes twice, the shorter text last: "20" must replace the longer date without
    // leaving its tail behind, and without touching the bytes of the first value.
    const uint32_t ifd0 = tiff.AddDirectory({tiff.Ascii(0x9003, "2012:05:17 10:20:30"), tiff.Ascii(0x9003, "20"),
                                             tiff.Undefined(0x9286, Text("ASCII\0\0\0Hi    "s)),
                                             tiff.Long(0x0201, 0), tiff.Long(0x0202, 0)});
    // The user comment's trailing spaces double as the thumbnail's bytes.
    const uint32_t commentAt = tiff.Size() - 14;
    tiff.SetField(ifd0, 3, commentAt + 10);
    tiff.SetField(ifd0, 4, 4);
    const Bytes segment = ExifSegment(tiff);
    const auto run = Decode(Concat({Soi(), segment, ScanSegment()}));
    EXPECT_STREQ(run->info.szDateTimeOriginal, "20");
    EXPECT_STREQ(run->info.szComment, "Hi");
    const JpegSection& app1 = run->reader->m_aSections[0];
    // The kept section starts with the length bytes, so the two marker bytes of the written
    // segment are left out of the comparison.
    EXPECT_EQ(Bytes(app1.pData, app1.pData + app1.nSize), Bytes(segment.begin() + 2, segment.end()));
    ASSERT_EQ(run->info.nThumbnailSize, 4u);
    // The spaces are trimmed from the decoded comment but must still be in the segment, where the
    // thumbnail shows them.
    EXPECT_EQ(Bytes(run->info.pThumbnail, run->info.pThumbnail + 4), Bytes(4, ' '));
}

TEST(ExifDirectories, LaterDirectoriesOverwrite) {
    Tiff tiff;
    // Two makes in one directory and a third in the next: the entry read last wins, both within a
    // directory and along the chain.
    const uint32_t ifd0 = tiff.AddDirectory({tiff.Ascii(0x010F, "First"), tiff.Ascii(0x010F, "Second")});
    const uint32_t ifd1 = tiff.AddDirectory({tiff.Ascii(0x010F, "Third"), tiff.Long(0x0201, 8)});
    tiff.SetNext(ifd0, ifd1);
    const auto run = Decode(Photo(tiff));
    EXPECT_STREQ(run->info.szMake, "Third");
    // The thumbnail's offset and length belong to one directory: here only the offset is given.
    EXPECT_EQ(run->info.nThumbnailSize, 0u);
    EXPECT_EQ(run->info.pThumbnail, nullptr);
}

// Byte positions in an Exif APP1 segment as written: 0xFF, the code, two length bytes, "Exif\0\0",
// then the TIFF header.
constexpr size_t kSegmentTiff = 10;

TEST(ExifDirectories, TiffHeader) {
    struct HeaderCase {
        const char* name;
        size_t at;
        uint8_t byte;
        const char* error;
    };
    // Each row damages one byte of a good little-endian segment. The first directory's offset
    // takes the four bytes from kSegmentTiff + 4, lowest first, so 0x80 in the last of them turns
    // 8 into 0x80000008.
    const HeaderCase cases[] = {
        {"Exif header", kSegmentTiff - 1, 'X', "Incorrect Exif header"},
        {"byte-order mark", kSegmentTiff + 1, 'M', "Invalid Exif alignment marker."},
        {"magic number", kSegmentTiff + 2, 43, "Invalid Exif start (1)"},
        {"first directory at 7", kSegmentTiff + 4, 7, "Suspicious offset of first IFD value"},
        {"first directory at 18", kSegmentTiff + 4, 18, "Suspicious offset of first IFD value"},
        {"first directory beyond 2^31", kSegmentTiff + 7, 0x80, "Suspicious offset of first IFD value"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tiff tiff;
        tiff.AddDirectory({tiff.Ascii(0x010F, "Acme")});
        Bytes segment = ExifSegment(tiff);
        segment[c.at] = c.byte;
        const auto run = Decode(Concat({Soi(), segment, ScanSegment()}));
        // A bad Exif block doesn't fail the picture: decoding succeeds, and only bIsExif and the
        // error text tell of it.
        EXPECT_TRUE(run->decoded);
        EXPECT_FALSE(run->info.bIsExif);
        EXPECT_STREQ(run->info.szMake, "");
        EXPECT_EQ(run->error(), c.error);
    }
}

TEST(ExifDirectories, FirstDirectoryAtItsStatedOffset) {
    // All within the accepted range; the header test above has 7 and 18 refused.
    for (uint32_t at : {8u, 12u, 16u}) {
        SCOPED_TRACE(at);
        Tiff tiff(false, at);
        tiff.AddDirectoryAt(at, {tiff.Ascii(0x010F, "Acme")});
        const auto run = Decode(Photo(tiff));
        EXPECT_TRUE(run->info.bIsExif);
        EXPECT_STREQ(run->info.szMake, "Acme");
    }
}

// One damaged block and what decoding it must leave behind. The error text is compared even when
// isExif is true, since a failure further down the links can leave a message while the first
// directory stands. A null check means there are no values to look at.
struct MalformedCase {
    const char* name;
    std::function<Tiff()> build;
    bool isExif;
    const char* error;
    std::function<void(const tag_ExifInfo&)> check;
};

TEST(ExifDirectories, MalformedLengthsOffsetsAndLinks) {
    const std::vector<MalformedCase> cases = {
        {"entry count past the data",
         [] {
             Tiff t;
             // Announces three entries, 36 bytes at 12 each, but only 12 bytes follow.
             t.Append(t.U16(3));
             t.Append(Bytes(12, 0));
             return t;
         },
         false, "Illegally sized directory", nullptr},
        {"format 13",
         [] {
             Tiff t;
             // The bad entry stands between two good ones, so the check can tell what was read
             // before it from what was never reached.
             t.AddDirectory({t.Ascii(0x010F, "Kept"), Tiff::Raw(0x0110, 13, 1, 0), t.Short(0x0112, 6)});
             return t;
         },
         false, "Illegal format code in EXIF dir",
         [](const tag_ExifInfo& i) {
             EXPECT_STREQ(i.szMake, "Kept");  // what came before the failure stays
             EXPECT_EQ(i.nOrientation, 0);
         }},
        {"value offset past the data",
         [] {
             Tiff t;
             // Offset plus length wraps in 32 bits: 0xFFFFFFF8 + 10 is 2, which would look like a
             // position inside the data.
             t.AddDirectory({Tiff::Raw(0x010F, 2, 10, 0xFFFFFFF8)});
             return t;
         },
         false, "Illegal pointer offset value in EXIF.", nullptr},
        {"value count overflowing 32 bits",
         [] {
             Tiff t;
             // 0x20000001 rationals of 8 bytes are 0x100000008 bytes. Cut to 32 bits that is 8,
             // which would pass as a single value.
             t.AddDirectory({Tiff::Raw(0x829A, 5, 0x20000001, 8)});
             return t;
         },
         false, "Illegal pointer offset value in EXIF.", nullptr},
        {"value ending exactly at the end of the data",
         [] {
             Tiff t;
             t.AddDirectory({Tiff::Raw(0x010F, 2, 6, 0)});
             // Size() is read before the text is appended, so the six bytes, terminator included,
             // end exactly where the data ends. This is the last position still allowed.
             t.SetField(8, 0, t.Size());
             t.Append(Text("Edge5"));
             t.Append({0});
             return t;
         },
         true, "", [](const tag_ExifInfo& i) { EXPECT_STREQ(i.szMake, "Edge5"); }},
        {"sub-directory link past the data fails its directory",
         [] {
             Tiff t;
             // The orientation comes after the bad link and stays 0, because the directory is
             // given up at that entry.
             t.AddDirectory({t.Long(0x8769, 5000), t.Short(0x0112, 6)});
             return t;
         },
         false, "Illegal subdirectory link", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nOrientation, 0); }},
        {"negative sub-directory link",
         [] {
             Tiff t;
             // Has only the top bit set, so it is negative when taken as a signed 32-bit offset.
             t.AddDirectory({t.Long(0x8769, 0x80000000)});
             return t;
         },
         false, "Illegal subdirectory link", nullptr},
        {"a failing sub-directory ends only itself",
         [] {
             Tiff t;
             const uint32_t ifd0 = t.AddDirectory({t.Long(0x8769, 0), t.Short(0x0112, 6)});
             // Format 40 stops this directory after its first entry, so the light source isn't
             // read. The parent carries on to its orientation and still counts as Exif.
             const uint32_t sub = t.AddDirectory({t.Short(0x8827, 100), Tiff::Raw(0x9207, 40, 1, 0), t.Short(0x9208, 3)});
             t.SetField(ifd0, 0, sub);
             return t;
         },
         true, "Illegal format code in EXIF dir",
         [](const tag_ExifInfo& i) {
             EXPECT_EQ(i.nOrientation, 6);
             EXPECT_EQ(i.nIsoSpeed, 100);
             EXPECT_EQ(i.nLightSource, 0);
         }},
        {"next link past the data",
         [] {
             Tiff t;
             // The second argument is the next link. It is followed after the entries, so the
             // orientation is kept even though the directory as a whole fails.
             t.AddDirectory({t.Short(0x0112, 6)}, 0x10000);
             return t;
         },
         false, "Illegal subdirectory link", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nOrientation, 6); }},
        {"next link cut off by the end of the data",
         [] {
             Tiff t;
             t.AddDirectory({t.Short(0x0112, 6)}, 0x41414141);
             Bytes b = t.bytes();
             Tiff cut;
             // Leaves out the first 8 bytes, as the new Tiff brings its own header, and the last
             // 2, which cut the four-byte link in half. The remaining half counts as no link; read
             // as a whole, 0x41414141 would point far past the data.
             cut.Append(Bytes(b.begin() + 8, b.end() - 2));
             return cut;
         },
         true, "", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nOrientation, 6); }},
        {"next link to the end of the data",
         [] {
             Tiff t;
             const uint32_t ifd0 = t.AddDirectory({t.Short(0x0112, 6)});
             // The link is within bounds but leaves no room even for an entry count. Only the
             // directory it names fails, not the one that holds it.
             t.SetNext(ifd0, t.Size());
             return t;
         },
         true, "Illegally sized directory", nullptr},
        {"thumbnail past the data",
         [] {
             Tiff t;
             // The offset is good and the length too large, so the thumbnail is dropped without an
             // error.
             t.AddDirectory({t.Long(0x0201, 8), t.Long(0x0202, 1000)});
             return t;
         },
         true, "", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nThumbnailSize, 0u); }},
        {"thumbnail length beyond 32 bits",
         [] {
             Tiff t;
             // A double can hold 2^32 + 4. Cut to 32 bits it would be 4, a believable length at
             // offset 8, so the range has to be checked before the conversion.
             t.AddDirectory({t.Long(0x0201, 8), t.Double(0x0202, 4294967296.0 + 4)});
             return t;
         },
         true, "", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nThumbnailSize, 0u); }},
        {"directory linking to itself",
         [] {
             Tiff t;
             // The first directory lies at offset 8, so this next link names the directory itself.
             // Decoding has to end and keep what it has read.
             t.AddDirectory({t.Short(0x0112, 6)}, 8);
             return t;
         },
         true, "Illegal subdirectory link", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nOrientation, 6); }},
        {"sub-directory linking back to the first",
         [] {
             Tiff t;
             // The link back is refused, yet the orientation after it is still read, unlike with a
             // link past the data.
             t.AddDirectory({t.Short(0x8827, 100), t.Long(0x8769, 8), t.Short(0x0112, 6)});
             return t;
         },
         true, "Illegal subdirectory link",
         [](const tag_ExifInfo& i) {
             EXPECT_EQ(i.nIsoSpeed, 100);
             EXPECT_EQ(i.nOrientation, 6);
         }},
        {"a chain deeper than eight directories",
         [] {
             Tiff t;
             uint32_t previous = 0;
             for (uint16_t i = 0; i < 12; ++i) {
                 const uint32_t dir = t.AddDirectory({t.Short(0x8827, uint16_t(100 + i))});
                 // Offset 0 belongs to the header, so 0 can stand for "no directory yet".
                 if (previous) t.SetNext(previous, dir);
                 previous = dir;
             }
             return t;
         },
         true, "Illegal subdirectory link", [](const tag_ExifInfo& i) { EXPECT_EQ(i.nIsoSpeed, 107); }},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Decode(Photo(c.build()));
        EXPECT_TRUE(run->decoded);
        EXPECT_EQ(run->info.bIsExif, c.isExif);
        EXPECT_EQ(run->error(), c.error);
        if (c.check) c.check(run->info);
    }
}

TEST(ExifDirectories, DirectCallsOnOneDirectory) {
    Tiff tiff(true);
    tiff.AddDirectory({tiff.Ascii(0x010F, "Direct"), tiff.Long(0x0201, 0), tiff.Long(0x0202, 2)});
    // Entry 1 is the thumbnail's offset. With a length of 2 it ends exactly at the end of the
    // block.
    tiff.SetField(8, 1, tiff.Size() - 2);  // the last two bytes of "Direct"'s value
    Bytes block = tiff.bytes();
    tag_ExifInfo info{};
    Cexif reader(&info);
    // A direct call skips the header that would set the byte order, so it is set by hand to match
    // the big-endian block.
    reader.m_bBigEndian = 1;
    unsigned char* lastRef = nullptr;
    ASSERT_TRUE(reader.ProcessExifDir(block.data() + 8, block.data(), uint32_t(block.size()), &info, &lastRef));
    EXPECT_STREQ(info.szMake, "Direct");
    // Comes back pointing one past the last byte of the block, where the thumbnail ends.
    EXPECT_EQ(lastRef, block.data() + block.size());
    EXPECT_EQ(info.pThumbnail, block.data() + block.size() - 2);
    EXPECT_EQ(reader.m_pExifInfo, &info);
    // A directory before its base is refused.
    EXPECT_FALSE(reader.ProcessExifDir(block.data(), block.data() + 1, 4, &info, nullptr));
    EXPECT_STREQ(reader.m_szError, "Illegally sized directory");

    // process_EXIF on a payload too short for its headers.
    const unsigned char shortPayload[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I'};
    // Only two bytes follow the Exif marker text, while a TIFF header takes eight.
    EXPECT_FALSE(reader.process_EXIF(const_cast<unsigned char*>(shortPayload), 10));
    EXPECT_STREQ(reader.m_szError, "Incorrect Exif header");
}

}  // namespace
}  // namespace exif_test
