// The PDF writer's files, checked by qpdf and poppler's pdfinfo.
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace codec_test;

namespace {

constexpr const char* kQpdf = "/usr/bin/qpdf";
constexpr const char* kPdfinfo = "/usr/bin/pdfinfo";

TEST(PdfEncode, OnePageTheSizeOfThePictureThatQpdfAccepts) {
    if (!std::filesystem::exists(kQpdf) || !std::filesystem::exists(kPdfinfo)) GTEST_SKIP() << "qpdf or pdfinfo missing";
    for (kxcodec::PixelLayout layout : {kxcodec::PixelLayout::Bgr24, kxcodec::PixelLayout::Bgra32Straight}) {
        TempFolder folder;
        // The same odd size is looked for in pdfinfo's report below, where one pixel must have
        // become one point.
        const Picture picture = MakeGradient(37, 23, layout);
        const std::string pdf = folder.File("a.pdf"), info = folder.File("info.txt");
        ASSERT_TRUE(kxcodec::EncodeFile(pdf.c_str(), kxcodec::FileType::Pdf, picture.Source()));
        // qpdf exits with 0 only if it found neither errors nor warnings.
        EXPECT_EQ(RunCommand(std::string(kQpdf) + " --check '" + pdf + "' > /dev/null"), 0);
        ASSERT_EQ(RunCommand(std::string(kPdfinfo) + " '" + pdf + "' > '" + info + "'"), 0);
        const std::vector<uint8_t> text = ReadFile(info);
        const std::string report(text.begin(), text.end());
        // The run of spaces is pdfinfo's own column padding and must match literally.
        EXPECT_NE(report.find("Pages:           1"), std::string::npos) << report;
        EXPECT_NE(report.find("Page size:       37 x 23 pts"), std::string::npos) << report;
        // The alpha goes into a soft mask; qpdf shows the image's dictionary.
        const std::string shown = folder.File("image.txt");
        // The object numbers are tied to the order in which the writer numbers its objects: 5 has
        // to be the image and 6 its mask. Whoever changes that order must change both numbers
        // here.
        ASSERT_EQ(RunCommand(std::string(kQpdf) + " --show-object=5 '" + pdf + "' > '" + shown + "'"), 0);
        const std::vector<uint8_t> dict = ReadFile(shown);
        const bool hasMask = std::string(dict.begin(), dict.end()).find("/SMask 6 0 R") != std::string::npos;
        // Works in both directions: the Bgr24 picture must have no mask, the one with alpha must
        // have one.
        EXPECT_EQ(hasMask, layout == kxcodec::PixelLayout::Bgra32Straight);
    }
}

}  // namespace
