/*
 * Pins what the accelerated operations share: status codes turned into log lines, the checks a
 * pair of images must pass, the 32-bit view of one image, and the creation of zeroed images.
 * LogCapture gathers the lines as they are logged, so text and order are compared exactly.
 */
#include "accel_fixtures.h"

#include "accel/status_log.h"

#include <gtest/gtest.h>

using namespace rastrelle;

TEST(LogIppStatus, LogsTheStatusTextUnchanged) {
    LogCapture log;
    LogIppStatus(ippStsSizeErr);
    LogIppStatus(ippStsErr);
    LogIppStatus(-777);
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size",
                                                    L"ippStsErr: Unknown/unspecified error, -2",
                                                    L"ippStsUnknownStatusCodeErr: Unknown Status Code"}));
}

TEST(LogFixedText, FillsTheStatusIntoItsFormat) {
    LogCapture log;
    LogFixedText(kLogInputInvalid);
    // The label before the colon belongs to the format and does not follow the status:
    // ippStsSizeErr fills in only the -6.
    LogFixedText(kLogBufferQueryStatus, ippStsSizeErr);
    LogFixedText(kLogResizeStatus, ippStsWrongIntersectROI);
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"input EINVAL", L"ippStsNoErr:-6", L"IppStatus:29"}));
}

TEST(StandardChecks, BothImagesPresentWithPixelsAt32Bits) {
    OwnedImage good = MakeImage(2, 2), other = MakeImage(3, 1), narrow = MakeImage(2, 2, 0, 24);
    OwnedImage empty(DICreate());
    EXPECT_TRUE(PassStandardChecks(good.get(), other.get()));
    EXPECT_FALSE(PassStandardChecks(nullptr, good.get()));
    EXPECT_FALSE(PassStandardChecks(good.get(), nullptr));
    EXPECT_FALSE(PassStandardChecks(good.get(), empty.get()));
    EXPECT_FALSE(PassStandardChecks(narrow.get(), good.get()));
    EXPECT_FALSE(As32Bit(empty.get()));
    EXPECT_FALSE(As32Bit(narrow.get()));
    ASSERT_TRUE(As32Bit(good.get()));
    // Two pixels of 4 bytes give the pitch of 8.
    EXPECT_EQ(As32Bit(good.get())->pitch, 8);
}

TEST(NewImage32, ZeroedOrNull) {
    OwnedImage image = NewImage32(3, 2);
    ASSERT_TRUE(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(StoredPixel(image.get(), x, y), 0u);
    EXPECT_FALSE(NewImage32(-1, 2));
    // 2^20 x 2^20 pixels of 4 bytes would need 2^42 bytes, hence null.
    EXPECT_FALSE(NewImage32(1 << 20, 1 << 20));
}
