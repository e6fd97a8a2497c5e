// Photos tagged by exiftool, an outside tool: the record must hold what exiftool reads back,
// and the thumbnail must be the picture exiftool extracts.
#include <rastrelle/exif.h>
#include <rastrelle/handles.h>

#include "exif/photo_files.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace exif_test {
namespace {

// The order fixes the columns of the table read back: v[0] is Make, v[7] is Orientation.
const char* const kReadBack[] = {"Make", "Model", "DateTimeOriginal", "ExposureTime", "FNumber", "ISO", "FocalLength",
                                 "Orientation"};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line.substr(0, line.find('\n')));
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// Parses as double and then narrows; the result is compared with the record's float for exact
// equality.
float Single(const std::string& text) { return static_cast<float>(std::stod(text)); }

TEST(ExifTool, RecordAndThumbnailMatchWhatItReadsBack) {
    if (!RunTool("exiftool -ver 2>/dev/null")) GTEST_SKIP() << "exiftool is not installed";
    // Runs the whole round trip once for each byte order, since the reader has separate decoding
    // to do for each.
    for (const char* byteOrder : {"MM", "II"}) {
        SCOPED_TRACE(byteOrder);
        TempFolder folder;
        const std::string photo = folder.File("photo.jpg"), thumb = folder.File("thumb.jpg");
        WriteFile(photo, MakeJpeg(96, 64));
        WriteFile(thumb, MakeJpeg(32, 20));
        // The # after Orientation makes exiftool take 6 as the stored number, and <= loads the
        // thumbnail from the named file.
        const std::string tagging = std::string("exiftool -q -q -overwrite_original -ExifByteOrder=") + byteOrder +
                                    " -Make=Acme '-Model=Model 7 Pro' '-DateTimeOriginal=2012:05:17 10:20:30'"
                                    " -ExposureTime=1/125 -FNumber=2.8 -ISO=400 -FocalLength=50 -Orientation#=6"
                                    " '-ThumbnailImage<=" + thumb + "' '" + photo + "'";
        ASSERT_TRUE(RunTool(tagging));

        // With -n the values come back as plain numbers, so an exposure of 1/125 reads as 0.008
        // and can go through stod; -T puts them on one line separated by tabs.
        std::string readBack = "exiftool -T -n";
        for (const char* tag : kReadBack) readBack += std::string(" -") + tag;
        const auto table = RunTool(readBack + " '" + photo + "'");
        ASSERT_TRUE(table);
        const std::vector<std::string> v = SplitTabs(*table);
        // Must stop the test on a mismatch, because the fields are indexed below.
        ASSERT_EQ(v.size(), std::size(kReadBack)) << *table;

        std::array<uint8_t, EXIF_HOST_INFO_SIZE> record{};
        void* handle = nullptr;
        ASSERT_EQ(GetExifInfo(Wide(photo).c_str(), record.data(), &handle), 1);
        const auto& info = *reinterpret_cast<const tag_ExifInfo*>(record.data());
        std::string date = v[2];
        // Only the date's colons change: 2012:05:17 10:20:30 becomes 2012-05-17 10:20:30, the form
        // the record uses.
        date[4] = date[7] = '-';
        EXPECT_EQ(info.szMake, v[0]);
        EXPECT_EQ(info.szModel, v[1]);
        EXPECT_EQ(info.szDateTimeOriginal, date);
        EXPECT_EQ(info.fExposureTime, Single(v[3]));
        EXPECT_EQ(info.fFNumber, Single(v[4]));
        EXPECT_EQ(info.nIsoSpeed, std::stoi(v[5]));
        EXPECT_EQ(info.fFocalLength, Single(v[6]));
        EXPECT_EQ(info.nOrientation, std::stoi(v[7]));
        // No size was passed to exiftool; these are the dimensions given to the encoder for the
        // main picture, not the 32 x 20 of the thumbnail.
        EXPECT_EQ(info.nJpegWidth, 96);
        EXPECT_EQ(info.nJpegHeight, 64);

        const auto extracted = RunTool("exiftool -b -ThumbnailImage '" + photo + "'");
        ASSERT_TRUE(extracted);
        ASSERT_NE(handle, nullptr);
        // Both sides are decoded pictures, so this checks pixels and not just the size. The image
        // belongs to the caller and is destroyed below.
        ExpectPicture(handle, Bytes(extracted->begin(), extracted->end()));
        EXPECT_EQ(DIGetWidth(handle), 32);
        EXPECT_EQ(DIGetHeight(handle), 20);
        DIDestroy(handle);
    }
}

}  // namespace
}  // namespace exif_test
