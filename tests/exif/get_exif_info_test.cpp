// The host's entry point over photo files: results, the caller's record and the thumbnail
// handle.
#include <rastrelle/exif.h>
#include <rastrelle/handles.h>

#include "exif/photo_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace exif_test {
namespace {

constexpr uint8_t kUntouched = 0x5A;

// A caller's record with room to spare, so that writes past the host block show.
struct CallerRecord {
    // The last 64 bytes lie past the host block and must keep the fill value.
    uint8_t bytes[EXIF_HOST_INFO_SIZE + 64];
    CallerRecord() { std::memset(bytes, kUntouched, sizeof bytes); }
    const tag_ExifInfo& info() const { return *reinterpret_cast<const tag_ExifInfo*>(bytes); }
    // With from at 0 this checks that nothing was written; with from at EXIF_HOST_INFO_SIZE it
    // checks only the room behind the block.
    bool Untouched(size_t from = 0) const {
        for (size_t i = from; i < sizeof bytes; ++i)
            if (bytes[i] != kUntouched) return false;
        return true;
    }
};

// Builds the block in two passes, since offsets are known only once the parts before them are laid
// out. Entry 0 of the second directory starts as 0 and gets tiff.Size(), the place where the
// thumbnail is appended next; SetField must therefore run before Append. The link from ifd0 is
// also set afterwards, once ifd1's offset is known.
Tiff BlockWithThumbnail(const Bytes& thumbnail) {
    Tiff tiff;
    const uint32_t ifd0 = tiff.AddDirectory({tiff.Ascii(0x010F, "Acme"), tiff.Short(0x0112, 6)});
    const uint32_t ifd1 = tiff.AddDirectory({tiff.Long(0x0201, 0), tiff.Long(0x0202, uint32_t(thumbnail.size()))});
    tiff.SetField(ifd1, 0, tiff.Size());
    tiff.Append(thumbnail);
    tiff.SetNext(ifd0, ifd1);
    return tiff;
}

Tiff BlockWithoutThumbnail() {
    Tiff tiff;
    tiff.AddDirectory({tiff.Ascii(0x010F, "Acme"), tiff.Short(0x0112, 6)});
    return tiff;
}

class GetExifInfoTest : public testing::Test {
protected:
    // Numbers the files photo1.jpg, photo2.jpg and so on, so a later call in the same test leaves
    // earlier paths valid. The name hides the namespace's Photo, which is why the tests write
    // exif_test::Photo for the byte builder.
    std::wstring Photo(const Bytes& bytes) {
        const std::string path = folder_.File("photo" + std::to_string(++count_) + ".jpg");
        WriteFile(path, bytes);
        return Wide(path);
    }
    TempFolder folder_;
    int count_ = 0;
};

TEST_F(GetExifInfoTest, RefusesWithoutTouchingAnything) {
    void* image = DICreate();
    ASSERT_EQ(DISetContent(image, 3, 2, 32), 1);
    void* handle = image;
    CallerRecord record;
    EXPECT_EQ(GetExifInfo(nullptr, record.bytes, &handle), 0);
    EXPECT_EQ(GetExifInfo(Wide(folder_.File("missing.jpg")).c_str(), record.bytes, &handle), 0);
    const Bytes plain = Concat({Soi(), Segment(0xE0, Text("JFIF")), FrameSegment(0xC0, 2, 3, 3), ScanSegment()});
    EXPECT_EQ(GetExifInfo(Photo(plain).c_str(), record.bytes, &handle), 0);
    Bytes broken = exif_test::Photo(BlockWithoutThumbnail());
    broken[10] = 'X';  // byte-order mark
    EXPECT_EQ(GetExifInfo(Photo(broken).c_str(), record.bytes, &handle), 0);
    EXPECT_TRUE(record.Untouched());
    EXPECT_EQ(handle, image);
    EXPECT_EQ(DIGetWidth(image), 3);
    DIDestroy(image);
}

TEST_F(GetExifInfoTest, RefusesAFifoWithoutWaitingForAWriter) {
    const std::string fifo = folder_.File("photo.jpg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::wstring path = Wide(fifo);
    CallerRecord record;
    // The call runs on its own thread because opening a FIFO for reading normally blocks until a
    // writer opens it, and the test has to notice that instead of hanging.
    auto call = std::async(std::launch::async, [&] { return GetExifInfo(path.c_str(), record.bytes, nullptr); });
    // After ten seconds the failure is recorded, but the thread must still finish: call.get()
    // below would otherwise wait without end.
    if (call.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "GetExifInfo waits on a FIFO";
        close(open(fifo.c_str(), O_WRONLY));  // a writer that comes and goes lets the call end
    }
    EXPECT_EQ(call.get(), 0);
    EXPECT_TRUE(record.Untouched());
}

TEST_F(GetExifInfoTest, PathsOfUpTo2047BytesOnly) {
    const std::string photo = "photo.jpg";
    WriteFile(folder_.File(photo), exif_test::Photo(BlockWithoutThumbnail()));
    // Extra slashes name the same file by a longer path.
    const auto pathOf = [&](size_t bytes) {
        // With a folder of 20 bytes and the 9 of photo.jpg, a 2047-byte path takes 2047 - 20 - 9 =
        // 2018 slashes.
        const size_t slashes = bytes - folder_.Path().size() - photo.size();
        return Wide(folder_.Path() + std::string(slashes, '/') + photo);
    };
    // Keeps the unsigned subtraction in pathOf from wrapping and leaves at least one slash between
    // folder and file.
    ASSERT_LT(folder_.Path().size() + photo.size(), 2000u);
    EXPECT_EQ(GetExifInfo(pathOf(2047).c_str(), nullptr, nullptr), 1);
    EXPECT_EQ(GetExifInfo(pathOf(2048).c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(GetExifInfo(pathOf(4000).c_str(), nullptr, nullptr), 0);
}

TEST_F(GetExifInfoTest, CopiesTheHostBlockOnly) {
    CallerRecord record;
    const Bytes photo = Concat({Soi(), ExifSegment(BlockWithoutThumbnail()), FrameSegment(0xC0, 480, 640, 3),
                                ScanSegment()});
    EXPECT_EQ(GetExifInfo(Photo(photo).c_str(), record.bytes, nullptr), 1);
    EXPECT_STREQ(record.info().szMake, "Acme");
    EXPECT_EQ(record.info().nOrientation, 6);
    EXPECT_EQ(record.info().nJpegWidth, 640);
    // The record was filled with 0x5A, so a zero here was written by the call.
    EXPECT_EQ(record.bytes[97], 0);  // the padding after the date is zero
    EXPECT_TRUE(record.Untouched(EXIF_HOST_INFO_SIZE));
    EXPECT_EQ(GetExifInfo(Photo(photo).c_str(), nullptr, nullptr), 1);
}

TEST_F(GetExifInfoTest, ReleasesTheHandleWithoutThumbnail) {
    // The first call starts from a live image and must end with a null handle; the second starts
    // from that null and must leave it.
    void* handle = DICreate();
    EXPECT_EQ(GetExifInfo(Photo(exif_test::Photo(BlockWithoutThumbnail())).c_str(), nullptr, &handle), 1);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(GetExifInfo(Photo(exif_test::Photo(BlockWithoutThumbnail())).c_str(), nullptr, &handle), 1);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(GetExifInfoTest, ThumbnailIntoANewOrAReusedImage) {
    const Bytes thumbnail = MakeJpeg(24, 16);
    ASSERT_FALSE(thumbnail.empty());
    const std::wstring path = Photo(exif_test::Photo(BlockWithThumbnail(thumbnail)));
    void* handle = nullptr;
    CallerRecord record;
    EXPECT_EQ(GetExifInfo(path.c_str(), record.bytes, &handle), 1);
    ASSERT_NE(handle, nullptr);
    ExpectPicture(handle, thumbnail);
    EXPECT_STREQ(record.info().szMake, "Acme");

    void* reused = handle;
    // A different size and depth make the second call reshape the image, while the handle must
    // stay the same.
    ASSERT_EQ(DISetContent(reused, 5, 5, 24), 1);
    EXPECT_EQ(GetExifInfo(path.c_str(), nullptr, &handle), 1);
    EXPECT_EQ(handle, reused);
    ExpectPicture(handle, thumbnail);
    DIDestroy(handle);
    // No file is left behind in the current folder.
    EXPECT_FALSE(std::filesystem::exists("{EC1CB5A8-BDBF-4d98-A78E-0D27D4EF8661}.jpg"));
}

TEST_F(GetExifInfoTest, ThumbnailThatDoesNotDecode) {
    const Bytes notJpeg = Text("this is no picture at all");
    const std::wstring path = Photo(exif_test::Photo(BlockWithThumbnail(notJpeg)));
    void* handle = DICreate();
    ASSERT_EQ(DISetContent(handle, 3, 2, 32), 1);
    // The fill marks the old pixels, whose first byte is checked after the failed decode.
    std::memset(DIGetBits(handle), 0x77, DIGetDataSize(handle));
    void* kept = handle;
    EXPECT_EQ(GetExifInfo(path.c_str(), nullptr, &handle), 1);
    EXPECT_EQ(handle, kept);
    EXPECT_EQ(DIGetWidth(handle), 3);
    EXPECT_EQ(DIGetBits(handle)[0], 0x77);
    DIDestroy(handle);

    // From a null handle the call still makes an image, which stays empty with width 0 and is the
    // test's to destroy.
    void* fresh = nullptr;
    EXPECT_EQ(GetExifInfo(path.c_str(), nullptr, &fresh), 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(DIGetWidth(fresh), 0);
    DIDestroy(fresh);
}

TEST_F(GetExifInfoTest, TruncatedAfterTheExifBlock) {
    const Bytes thumbnail = MakeJpeg(8, 8);
    Bytes photo = Concat({Soi(), ExifSegment(BlockWithThumbnail(thumbnail)), Segment(0xDB, Bytes(64, 1))});
    // Ten of the last segment's 64 payload bytes are cut off, so its stated length runs past the
    // end of the file, while the Exif segment before it stays whole.
    photo.resize(photo.size() - 10);
    CallerRecord record;
    void* handle = nullptr;
    EXPECT_EQ(GetExifInfo(Photo(photo).c_str(), record.bytes, &handle), 1);
    EXPECT_STREQ(record.info().szMake, "Acme");
    ExpectPicture(handle, thumbnail);
    DIDestroy(handle);
}

}  // namespace
}  // namespace exif_test
