/*
 * Feeds scripted IPP statuses through the shared g_fakeFilters into the sharpen, Gauss, erode and
 * dilate functions and checks the return value, the number of primitive calls and the log. Each
 * run begins with Reset, which picks the status and puts the call counter back to 0, so
 * failingCall counts from the start of that run.
 */
#include "fake_filters.h"

#include "accel/accel_fixtures.h"

#include <rastrelle/accel_filters.h>

#include <gtest/gtest.h>

using namespace rastrelle;

namespace {

const std::wstring kSizeErr = L"ippStsSizeErr: Wrong value of data size";

// The members left out take their defaults, so calls restarts at 0 and a failing call reports
// ippStsSizeErr, the status kSizeErr spells out.
void Reset(IppStatus status, int failingCall = 0) { g_fakeFilters = FakeFilters{status, failingCall}; }

}  // namespace

TEST(FilterStatusRule, WarningsCountAsSuccess) {
    OwnedImage s = MakeNumbered(4, 4), d = MakeImage(4, 4);
    LogCapture log;
    Reset(ippStsNoOperation);
    EXPECT_EQ(FilterSharpen(d.get(), s.get(), 3), 1);
    // Three passes make three calls, so a warning does not cut the run short.
    EXPECT_EQ(g_fakeFilters.calls, 3);
    Reset(ippStsDoubleSize);
    EXPECT_EQ(MorphImage(d.get(), s.get(), MORPH_DILATE), 1);
    EXPECT_EQ(ErodeImage(d.get(), s.get(), 2), 1);
    EXPECT_EQ(DilateImageI(d.get(), 2), 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST(FilterStatusRule, TheFirstFailingPassEndsTheRunWithOneLine) {
    OwnedImage s = MakeNumbered(4, 4), d = MakeImage(4, 4, 0x01020304u);
    LogCapture log;
    Reset(ippStsNoErr, 2);
    EXPECT_EQ(FilterGauss(d.get(), s.get(), 5), 0);
    EXPECT_EQ(g_fakeFilters.calls, 2);
    EXPECT_EQ(StoredPixel(d.get(), 1, 1), 0x01020304u);  // nothing copied out
    Reset(ippStsNoErr, 2);
    EXPECT_EQ(ErodeImage(d.get(), s.get(), 4), 0);
    EXPECT_EQ(g_fakeFilters.calls, 2);
    // One line for each failed run: Gauss and erosion each stop at their second call and log once.
    EXPECT_EQ(log.lines, (std::vector<std::wstring>{kSizeErr, kSizeErr}));
}

TEST(FilterStatusRule, InPlaceDilationFailsWithoutALine) {
    OwnedImage image = MakeNumbered(4, 4);
    LogCapture log;
    Reset(ippStsNoErr, 1);
    EXPECT_EQ(DilateImageI(image.get(), 3), 0);
    EXPECT_EQ(g_fakeFilters.calls, 1);
    EXPECT_TRUE(log.lines.empty());
}
