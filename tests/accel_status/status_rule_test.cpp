// Warnings pass where a negative status fails, and fail where exactly 0 is required.
#include "accel/accel_fixtures.h"
#include "fake_ipp.h"

#include <rastrelle/accel.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

// The fakes do no pixel work, so these tests concern only how the functions turn a status into a
// return value and a log line. Each test gets its own images and log, since gtest builds a new
// fixture object for every test.
class StatusRule : public ::testing::Test {
protected:
    // g_fakeIpp is global and outlives the fixture, so a status set by one test would otherwise
    // reach the next.
    void SetUp() override { g_fakeIpp = FakeIpp{}; }

    OwnedImage source = MakeImage(8, 8);
    OwnedImage destination = MakeImage(4, 4);
    LogCapture log;
};

}  // namespace

TEST_F(StatusRule, ResizeWarning) {
    g_fakeIpp.resize = ippStsWrongIntersectROI;
    EXPECT_EQ(ippResizeEx(source.get(), destination.get()), 0);
    EXPECT_EQ(ResizeLetterBox(destination.get(), source.get()), 1);
    OwnedImage scaled(ippResizeScale(source.get(), 1.0, 1.0));
    EXPECT_TRUE(scaled);
    // Only ippResizeEx treats the positive status as a failure, and it logs the bare number.
    EXPECT_EQ(log.lines, std::vector<std::wstring>{L"IppStatus:29"});
}

TEST_F(StatusRule, ResizeError) {
    g_fakeIpp.resize = ippStsNullPtrErr;
    EXPECT_EQ(ippResizeEx(source.get(), destination.get()), 0);
    EXPECT_EQ(ResizeLetterBox(destination.get(), source.get()), 0);
    EXPECT_EQ(ippResizeScale(source.get(), 1.0, 1.0), nullptr);
    // Three calls fail but two lines appear: ippResizeEx gives the number, ResizeLetterBox the
    // name and text, and ippResizeScale returns null without logging.
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"IppStatus:-8", L"ippStsNullPtrErr: Null pointer error"}));
}

TEST_F(StatusRule, BufferQueryWarningOrNoSize) {
    g_fakeIpp.query = ippStsNoAntialiasing;
    EXPECT_EQ(ippResizeEx(source.get(), destination.get()), 0);
    EXPECT_EQ(ResizeLetterBox(destination.get(), source.get()), 1);
    EXPECT_EQ(ippResizeScale(source.get(), 1.0, 1.0), nullptr);
    g_fakeIpp.query = ippStsNoErr;
    g_fakeIpp.bufferSize = 0;
    EXPECT_EQ(ippResizeEx(source.get(), destination.get()), 0);
    EXPECT_EQ(ippResizeScale(source.get(), 1.0, 1.0), nullptr);
    // The number after the colon is the query's status, so the zero buffer size, which is refused
    // although the query succeeded, is logged as 0.
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"ippStsNoErr:46", L"ippStsNoErr:0"}));
}

TEST_F(StatusRule, BufferQueryError) {
    g_fakeIpp.query = ippStsSizeErr;
    EXPECT_EQ(ResizeLetterBox(destination.get(), source.get()), 0);
    EXPECT_EQ(log.lines, std::vector<std::wstring>{L"ippStsSizeErr: Wrong value of data size"});
}

// The fake still fills in the rectangle, so the null result comes from the status alone.
TEST_F(StatusRule, RectangleQueryWarning) {
    g_fakeIpp.rect = ippStsNoOperation;
    EXPECT_EQ(ippResizeScale(source.get(), 1.0, 1.0), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StatusRule, MirrorAndBlendRequireExactlyZero) {
    OwnedImage other = MakeImage(8, 8);
    g_fakeIpp.mirror = ippStsNoOperation;
    g_fakeIpp.alphaComp = ippStsNoOperation;
    EXPECT_EQ(ippMirror(source.get(), MIRROR_BOTH), nullptr);
    EXPECT_EQ(ippAlphaBlend(source.get(), other.get()), nullptr);
    // The same calls now succeed with the same images, which shows that the warning alone caused
    // the null results above.
    g_fakeIpp.mirror = ippStsNoErr;
    g_fakeIpp.alphaComp = ippStsNoErr;
    OwnedImage mirrored(ippMirror(source.get(), MIRROR_BOTH));
    OwnedImage blended(ippAlphaBlend(source.get(), other.get()));
    EXPECT_TRUE(mirrored);
    EXPECT_TRUE(blended);
    EXPECT_TRUE(log.lines.empty());
}
