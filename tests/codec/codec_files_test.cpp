// How DecodeFile and EncodeFile treat the file system, and refusals of damaged input.
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace codec_test;
using kxcodec::DecodedImage;
using kxcodec::FileType;
using kxcodec::PixelLayout;

namespace {

// The counterpart of Sentinel: 5 x 6 with null pixels. If a refused decode had stored a size or a
// buffer before giving up, one of the three checks would catch it.
void ExpectUntouched(const DecodedImage& image) {
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 6);
    EXPECT_EQ(image.pixels, nullptr);
}

// Sets only the size and leaves pixels at its null default, so a size written by a failing decoder
// shows up even where it would have written zeros.
DecodedImage Sentinel() {
    DecodedImage image;
    image.width = 5;
    image.height = 6;
    return image;
}

// stat follows symbolic links, so for a link this gives the mode of its target. The mask keeps the
// nine permission bits and drops the file type. A failed stat fails the test and gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 0777;
}

// Bytes this process has read through read and pread since the counter was made, less what
// reading the count itself costs.
class ReadCounter {
public:
    // Reading the count is itself counted, but only by the next reading. Two readings in a row
    // therefore differ by the cost of one, and start_ comes from a third. With no other reads in
    // between, Read() comes to about 0.
    ReadCounter() {
        const uint64_t first = Total();
        cost_ = Total() - first;
        start_ = Total();
    }
    uint64_t Read() const { return Total() - start_ - cost_; }

private:
    // The file is opened anew each time to get current figures, and is parsed as pairs of a name
    // and a number. The count covers the whole process, so reads by other threads would be
    // included.
    static uint64_t Total() {
        std::ifstream io("/proc/self/io");
        std::string field;
        uint64_t value = 0;
        while (io >> field >> value) {
            if (field == "rchar:") return value;
        }
        ADD_FAILURE() << "no rchar in /proc/self/io";
        return 0;
    }

    uint64_t cost_ = 0;
    uint64_t start_ = 0;
};

// The shift is done in 64 bits because 3 << 30 = 3221225472 does not fit a 32-bit int.
constexpr uint64_t kHole = uint64_t{3} << 30;

// Writes bytes to path and makes the file kHole bytes longer with a hole that takes no disk
// space; false where the file system cannot leave holes.
bool WriteWithHole(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteFile(path, bytes);
    // Truncating to a greater length extends the file, and the added part reads as zeros. The
    // bytes must be written first, since the new length is counted from the start of the file.
    if (truncate(path.c_str(), static_cast<off_t>(bytes.size() + kHole)) != 0) return false;
    struct stat st {};
    // st_blocks counts units of 512 bytes. A file system that really stored the zeros would show
    // about 3 GiB here, far above the limit of 1 MiB plus the content.
    return stat(path.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_blocks) * 512 < (uint64_t{1} << 20) + bytes.size();
}

TEST(EncodeFile, NewFileGetsTheUsualModeAndAnOldOneKeepsItsOwn) {
    TempFolder folder;
    const std::string fresh = folder.File("new.png"), old = folder.File("old.png");
    WriteFile(old, {1, 2, 3});
    // chmod is not subject to the umask, so the old file has exactly 0640. That differs from the
    // 0644 of a new file, so a mode that was replaced instead of kept would be noticed.
    chmod(old.c_str(), 0640);
    // The umask belongs to the whole process. With 022, the usual 0666 becomes 0644 whatever the
    // environment of the test run.
    const mode_t previous = umask(022);
    const Picture picture = MakeGradient(9, 7, PixelLayout::Bgr24);
    const bool written = kxcodec::EncodeFile(fresh.c_str(), FileType::Png, picture.Source()) &&
                         kxcodec::EncodeFile(old.c_str(), FileType::Png, picture.Source());
    // Restored before the assertion, which leaves the test on failure and would otherwise pass the
    // changed umask on to later tests.
    umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(fresh), 0644u);
    EXPECT_EQ(ModeOf(old), 0640u);
    EXPECT_EQ(ReadFile(old), ReadFile(fresh));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"new.png", "old.png"}));
}

TEST(EncodeFile, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string file = folder.File("file.bmp"), link = folder.File("link.bmp");
    WriteFile(file, {1});
    // The target is relative, so it is resolved against the folder that holds the link, not the
    // working directory.
    ASSERT_EQ(symlink("file.bmp", link.c_str()), 0);
    const Picture picture = MakeGradient(4, 4, PixelLayout::Bgr24);
    ASSERT_TRUE(kxcodec::EncodeFile(link.c_str(), FileType::Bmp, picture.Source()));
    struct stat st {};
    // lstat describes the link itself; stat would follow it and report a regular file even if the
    // link were intact.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // A row of 4 pixels takes 12 bytes, already a multiple of 4, so BMP adds no padding: 14 + 40 +
    // 48 = 102 bytes.
    EXPECT_EQ(ReadFile(file).size(), 14u + 40 + 4 * 12);
}

TEST(EncodeFile, ALinkThatNamesNoFileIsReplacedNotFollowed) {
    TempFolder folder;
    const std::string link = folder.File("link.bmp");
    ASSERT_EQ(symlink("elsewhere.bmp", link.c_str()), 0);
    const Picture picture = MakeGradient(4, 4, PixelLayout::Bgr24);
    ASSERT_TRUE(kxcodec::EncodeFile(link.c_str(), FileType::Bmp, picture.Source()));
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The single entry also shows that elsewhere.bmp was not created through the link.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.bmp"}));
}

TEST(EncodeFile, FailureLeavesNothingBehindAndKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("a.gif");
    WriteFile(path, {1, 2, 3});
    // GIF cannot hold a picture wider than 65535 pixels: the encoder refuses it.
    std::vector<uint8_t> row(70000 * 3, 0x80);
    const kxcodec::EncodeSource wide{row.data(), static_cast<ptrdiff_t>(row.size()), 70000, 1, PixelLayout::Bgr24};
    EXPECT_FALSE(kxcodec::EncodeFile(path.c_str(), FileType::Gif, wide));
    EXPECT_EQ(ReadFile(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.gif"});

    const std::string folderAsPath = folder.File("sub");
    ASSERT_EQ(mkdir(folderAsPath.c_str(), 0700), 0);
    const Picture picture = MakeGradient(4, 4, PixelLayout::Bgr24);
    // Here the target is an existing folder; the calls after it try a parent folder that does not
    // exist and a FIFO. Each must fail without leaving an extra entry.
    EXPECT_FALSE(kxcodec::EncodeFile(folderAsPath.c_str(), FileType::Bmp, picture.Source()));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.gif", "sub"}));
    EXPECT_FALSE(kxcodec::EncodeFile(folder.File("missing/a.bmp").c_str(), FileType::Bmp, picture.Source()));
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so an
    // encoder that simply opened the path would hang the test.
    EXPECT_FALSE(kxcodec::EncodeFile(fifo.c_str(), FileType::Bmp, picture.Source()));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.gif", "fifo", "sub"}));
}

TEST(EncodeFile, RefusesSourcesItCannotEncode) {
    TempFolder folder;
    const std::string path = folder.File("a.bmp");
    const Picture picture = MakeGradient(4, 4, PixelLayout::Bgr24);
    kxcodec::EncodeSource source = picture.Source();
    const kxcodec::EncodeSource noPixels{nullptr, 12, 4, 4, PixelLayout::Bgr24};
    kxcodec::EncodeSource shortRows = source;
    // Four pixels of 3 bytes need 12 bytes a row, so 11 is one too few.
    shortRows.stride = 11;
    kxcodec::EncodeSource empty = source;
    empty.height = 0;
    kxcodec::EncodeSource huge = source;
    // 65536 x 65536 is 2^32 pixels, a product that wraps to 0 in 32 bits. The buffer still holds
    // only the 4 x 4 picture, so the refusal has to come before pixels are read at that size.
    huge.width = huge.height = 1 << 16;
    for (const kxcodec::EncodeSource& bad : {noPixels, shortRows, empty, huge})
        EXPECT_FALSE(kxcodec::EncodeFile(path.c_str(), FileType::Bmp, bad));
    EXPECT_FALSE(kxcodec::EncodeFile(path.c_str(), static_cast<FileType>(99), source));
    EXPECT_FALSE(kxcodec::EncodeFile(nullptr, FileType::Bmp, source));
    EXPECT_FALSE(kxcodec::EncodeFile("", FileType::Bmp, source));
    // Since no call above succeeds, an empty folder proves that refusals do not even create the
    // target file.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(DecodeFile, RefusesWhatIsNotARegularImageFile) {
    TempFolder folder;
    const std::string fifo = folder.File("fifo"), empty = folder.File("empty"), text = folder.File("text");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    WriteFile(empty, {});
    WriteFile(text, {'h', 'e', 'l', 'l', 'o'});
    // The FIFO has no writer, so a plain blocking open for reading would never return.
    for (const std::string& path : {folder.File(""), folder.File("missing"), fifo, empty, text}) {
        DecodedImage image = Sentinel();
        EXPECT_FALSE(kxcodec::DecodeFile(path.c_str(), image)) << path;
        ExpectUntouched(image);
    }
    DecodedImage image = Sentinel();
    EXPECT_FALSE(kxcodec::DecodeFile(nullptr, image));
    EXPECT_FALSE(kxcodec::DecodeMemory(nullptr, 10, image));
    ExpectUntouched(image);
}

// A 3 GiB file that is no image of ours is refused from its first bytes, without reading the
// rest: text, and a RIFF file of another form than WebP's (a video).
TEST(DecodeFile, AnUnknownFormatIsRefusedFromItsFirstBytes) {
    // The RIFF size field is little-endian 0xBFFFFFF4, 12 bytes less than 3 GiB, so the header
    // claims nearly the whole file. What tells it from WebP is the form name in bytes 8 to 11.
    const std::vector<uint8_t> heads[] = {
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        {'R', 'I', 'F', 'F', 0xF4, 0xFF, 0xFF, 0xBF, 'A', 'V', 'I', ' ', 'L', 'I', 'S', 'T'},
    };
    TempFolder folder;
    for (const std::vector<uint8_t>& head : heads) {
        const std::string path = folder.File("big");
        if (!WriteWithHole(path, head)) GTEST_SKIP() << "the temporary folder's file system leaves no holes";
        const ReadCounter counter;
        DecodedImage image = Sentinel();
        EXPECT_FALSE(kxcodec::DecodeFile(path.c_str(), image));
        ExpectUntouched(image);
        // Telling the RIFF forms apart takes 12 bytes, so 16 leaves little room beyond that: a
        // decoder that read even one ordinary buffer would exceed it.
        EXPECT_LE(counter.Read(), 16u);
    }
}

// A picture followed by 3 GiB of something else: every decoder reads the file only about as far
// as its picture goes (and a read-ahead), and decodes what the picture alone gives. Headers
// whose picture is refused for its size are refused after reading no more.
TEST(DecodeFile, ReadsOnlyAsFarAsThePictureGoes) {
    constexpr uint64_t kReadAhead = uint64_t{2} << 20;
    const std::filesystem::path corpus = std::filesystem::path(RASTRELLE_TEST_DATA) / "../../fuzz/corpus/codec_fuzz";
    // A PNG header for 30000 x 30000 pixels with alpha, past the image limits.
    const std::vector<uint8_t> hugePng = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
                                          0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x75, 0x30, 0x00, 0x00,
                                          0x75, 0x30, 0x08, 0x06, 0x00, 0x00, 0x00, 0x66, 0x27, 0xf8, 0xba};
    const char* seeds[] = {"seed.jpg",   "progressive.jpg", "cmyk.jpg", "seed.png", "interlaced.png",
                           "seed.gif",   "anim.gif",        "seed.tif", "seed.bmp", "rle8.bmp",
                           "rle4.bmp",   "lossy.webp",      "anim.webp"};
    TempFolder folder;
    for (const char* seed : seeds) {
        SCOPED_TRACE(seed);
        const std::vector<uint8_t> bytes = ReadFile((corpus / seed).string());
        ASSERT_FALSE(bytes.empty());
        DecodedImage alone;
        // The decode from memory, without the hole, is the reference for size and pixels below.
        ASSERT_TRUE(kxcodec::DecodeMemory(bytes.data(), bytes.size(), alone));
        const std::string path = folder.File(seed);
        if (!WriteWithHole(path, bytes)) GTEST_SKIP() << "the temporary folder's file system leaves no holes";
        // Made after the seed has been read and written, so that only the reads of DecodeFile
        // count.
        const ReadCounter counter;
        DecodedImage followed;
        ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), followed));
        EXPECT_LE(counter.Read(), bytes.size() + kReadAhead);
        EXPECT_EQ(followed.width, alone.width);
        EXPECT_EQ(followed.height, alone.height);
        EXPECT_EQ(PixelsOf(followed), PixelsOf(alone));
        std::filesystem::remove(path);
    }
    // A JPEG of 60000 x 60000 pixels whose scan runs on into the hole.
    std::vector<uint8_t> hugeJpeg = ReadFile((corpus / "seed.jpg").string());
    // 0 stands for not found, which is unambiguous because the search starts at 2, behind the
    // start-of-image marker. It looks for the baseline frame header (FF C0) and stops at the first
    // start of scan (FF DA).
    size_t sof = 0, sos = 0;
    for (size_t i = 2; i + 1 < hugeJpeg.size() && !sos; ++i) {
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0 && !sof) sof = i;
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xDA) sos = i;
    }
    ASSERT_TRUE(sof && sos);
    // After the marker (2 bytes), the length (2) and the precision (1) come the height at 5 and
    // the width at 7, both big-endian: 60000 is EA 60.
    for (size_t at : {sof + 5, sof + 7}) {
        hugeJpeg[at] = 60000 >> 8;
        hugeJpeg[at + 1] = 60000 & 0xFF;
    }
    // Cuts the file right behind the scan header, whose big-endian length includes its own two
    // bytes: a length of 12 would end it at sos + 14. The zeros of the hole then take the place of
    // the scan data.
    hugeJpeg.resize(sos + 2 + (hugeJpeg[sos + 2] << 8 | hugeJpeg[sos + 3]));
    for (const std::vector<uint8_t>& header : {hugePng, hugeJpeg}) {
        const std::string path = folder.File("huge");
        // An assertion suffices here, since a file system without holes has already made the loop
        // above skip the test.
        ASSERT_TRUE(WriteWithHole(path, header));
        const ReadCounter counter;
        DecodedImage image = Sentinel();
        EXPECT_FALSE(kxcodec::DecodeFile(path.c_str(), image));
        ExpectUntouched(image);
        EXPECT_LE(counter.Read(), kReadAhead);
    }
}

TEST(DecodeMemory, TruncatedFilesOfEveryFormatAreRefused) {
    const Picture picture = MakeGradient(40, 30, PixelLayout::Bgra32Straight);
    for (FileType type : {FileType::Bmp, FileType::Png, FileType::Jpeg, FileType::Gif, FileType::Tiff}) {
        TempFolder folder;
        const std::string path = folder.File("a");
        ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), type, picture.Source()));
        const std::vector<uint8_t> file = ReadFile(path);
        // Besides half and nine tenths of the file, 20 bytes end inside the first header: in a
        // BMP, for instance, behind the 14-byte file header but within the 40-byte one.
        for (size_t keep : {file.size() / 2, file.size() * 9 / 10, size_t{20}}) {
            DecodedImage image = Sentinel();
            EXPECT_FALSE(kxcodec::DecodeMemory(file.data(), keep, image)) << static_cast<int>(type) << " " << keep;
            ExpectUntouched(image);
        }
    }
}

TEST(DecodeMemory, PixelBudgetRefusesLargerPictures) {
    TempFolder folder;
    const std::string path = folder.File("a.png");
    const Picture picture = MakeGradient(20, 10, PixelLayout::Bgr24);
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Png, picture.Source()));
    const std::vector<uint8_t> file = ReadFile(path);
    DecodedImage image = Sentinel();
    // The picture has 20 x 10 = 200 pixels. A budget of 199 is one short and 200 is just enough,
    // so the limit is inclusive and counts pixels, not bytes.
    EXPECT_FALSE(kxcodec::DecodeMemory(file.data(), file.size(), 199, image));
    ExpectUntouched(image);
    EXPECT_TRUE(kxcodec::DecodeMemory(file.data(), file.size(), 200, image));
}

TEST(DecodeMemory, ColourIsPremultipliedByAlpha) {
    TempFolder folder;
    const std::string path = folder.File("a.png");
    // Three pixels as blue, green, red, alpha. At alpha 128, 50 becomes 50 * 128 / 255 = 25.1,
    // stored as 25, and 100 and 200 become 50 and 100. Alpha 0 wipes out the nines, and alpha 255
    // leaves the colour as it is.
    const uint8_t pixels[] = {50, 100, 200, 128, 9, 9, 9, 0, 255, 255, 255, 255};
    ASSERT_TRUE(kxcodec::EncodeFile(path.c_str(), FileType::Png, {pixels, 12, 3, 1, PixelLayout::Bgra32Straight}));
    DecodedImage image;
    ASSERT_TRUE(kxcodec::DecodeFile(path.c_str(), image));
    EXPECT_EQ(PixelsOf(image), (std::vector<uint8_t>{25, 50, 100, 128, 0, 0, 0, 0, 255, 255, 255, 255}));
}

}  // namespace
