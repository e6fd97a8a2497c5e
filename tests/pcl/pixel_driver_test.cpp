/*
 * Checks SinglePixelProcessProc, the driver that runs a pixel effect over an image, and the
 * rectangle and backup image that the effect's base class stores. A recording processor and a
 * recording progress object append to one shared log, so the log shows the order of calls across
 * both. The run goes through create, validate, enter, start, then the pixels of each row followed
 * by its progress, and leave. Refusal by validation or an empty stored rectangle ends it early.
 * The processor can also change the rectangle or the image on entry, to show that the driver looks
 * at both again.
 */
#include <rastrelle/handles.h>
#include <rastrelle/pcl_image.h>

#include "test_images.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

using namespace pcltest;

namespace {

using Log = std::vector<std::string>;

class RecordingProgress : public ImageProgress {
public:
    // Keeps a reference, so the log has to outlive the object; the processor below relies on the
    // same.
    explicit RecordingProgress(Log& log) : log_(log) {}
    void Start() override { log_.push_back("start"); }
    void Reserved() override { log_.push_back("reserved"); }
    void SetProgress(int percent) override { log_.push_back("progress " + std::to_string(percent)); }

private:
    Log& log_;
};

// Records every call; what OnCreateImage, ValidateColorBits and OnEnterProcess do can be set.
class RecordingProcessor : public FCSinglePixelProcessBase {
public:
    explicit RecordingProcessor(Log& log) : log_(log) {}

    // The answer of ValidateColorBits, unless useBaseValidation hands the question to the base
    // class.
    bool accept = true;
    bool useBaseValidation = false;
    tagRECT* enterRect = nullptr;  // replaces the rectangle in OnEnterProcess
    int recreateBitCount = 0;       // re-creates the image in OnEnterProcess
    // Has an effect only when recreateBitCount is not 0.
    int recreateHeight = 0;
    // The addresses passed to ProcessPixel, kept for comparison only and never read through.
    std::vector<unsigned char*> pixels;

    bool ValidateColorBits(const FCObjImage* img) override {
        log_.push_back("validate");
        return useBaseValidation ? FCSinglePixelProcessBase::ValidateColorBits(img) : accept;
    }
    void OnCreateImage(FCObjImage*) override { log_.push_back("create"); }
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override {
        // Logged before any replacement, so the entry shows the rectangle the driver chose and not
        // the one set here.
        log_.push_back(Describe("enter", rect));
        if (enterRect) rect = *enterRect;
        // The new image is always 4 columns wide, whatever the old width was.
        if (recreateBitCount) static_cast<DibImage*>(img)->Create(4, recreateHeight, recreateBitCount);
    }
    void ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) override {
        log_.push_back("pixel " + std::to_string(x) + "," + std::to_string(y));
        pixels.push_back(pixel);
    }
    void OnLeaveProcess(FCObjImage*) override { log_.push_back("leave"); }

private:
    static std::string Describe(const char* what, const tagRECT& r) {
        return std::string(what) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom);
    }
    Log& log_;
};

// The entries of the log that begin with one of the prefixes, in their order.
Log Entries(const Log& log, std::initializer_list<std::string_view> prefixes) {
    Log out;
    for (const auto& entry : log)
        for (auto prefix : prefixes)
            if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    return out;
}

TEST(PixelDriver, CallOrderOverAWholeImage) {
    auto image = MakeImage(2, 3, 32);
    Log log;
    RecordingProcessor proc(log);
    RecordingProgress progress(log);
    SinglePixelProcessProc(image.get(), proc, &progress);
    // Progress comes after its row as row x 100 / height, so three rows give 0, 33 and 66, and 100
    // is never reported.
    EXPECT_EQ(log, (Log{"create", "validate", "enter 0,0,2,3", "start", "pixel 0,0", "pixel 1,0", "progress 0",
                        "pixel 0,1", "pixel 1,1", "progress 33", "pixel 0,2", "pixel 1,2", "progress 66", "leave"}));
}

TEST(PixelDriver, PixelPointersStepThroughEachRowFromTheTop) {
    auto image = MakeImage(3, 2, 24);
    Log log;
    RecordingProcessor proc(log);
    SinglePixelProcessProc(image.get(), proc, nullptr);
    ASSERT_EQ(proc.pixels.size(), 6u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(proc.pixels[y * 3 + x], image->GetBits(x, y)) << x << "," << y;
    // The top row of two lies one pitch above the start of the memory.
    EXPECT_EQ(proc.pixels[0], image->m_pBits + image->GetPitch());
    // A null progress object is allowed and nothing is reported.
    EXPECT_TRUE(Entries(log, {"progress"}).empty());
}

struct RectCase {
    const char* name;
    tagRECT rect;
    int height;
    Log expectedEnterAndProgress;
    // Also tells whether the run should happen at all: with 0, neither start nor leave may be
    // logged.
    size_t pixels;
};

class StoredRectangle : public ::testing::TestWithParam<RectCase> {};

// right and bottom are exclusive. MiddleRows covers columns 1 and 2 of rows 2 to 4, six pixels,
// and reports 20, 30 and 40 because the percentage is taken from the row's place in the 10-row
// image, not in the rectangle. NoColumns and OutsideBelow are empty after clipping and do not even
// reach OnEnterProcess.
TEST_P(StoredRectangle, IsClippedAndReportsAbsoluteRows) {
    const RectCase& c = GetParam();
    auto image = MakeImage(4, c.height, 32);
    Log log;
    RecordingProcessor proc(log);
    proc.SetProcessRect(&c.rect);
    RecordingProgress progress(log);
    SinglePixelProcessProc(image.get(), proc, &progress);
    EXPECT_EQ(Entries(log, {"enter", "progress"}), c.expectedEnterAndProgress);
    EXPECT_EQ(Entries(log, {"pixel"}).size(), c.pixels);
    EXPECT_EQ(Entries(log, {"start"}).size(), c.pixels ? 1u : 0u);
    EXPECT_EQ(Entries(log, {"leave"}).size(), c.pixels ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRectangle,
    ::testing::Values(RectCase{"Overhanging", {-5, -5, 10, 10}, 4, {"enter 0,0,4,4", "progress 0", "progress 25",
                                                                     "progress 50", "progress 75"}, 16},
                      RectCase{"NoColumns", {2, 0, 2, 4}, 4, {}, 0},
                      RectCase{"OutsideBelow", {0, 6, 4, 9}, 4, {}, 0},
                      RectCase{"MiddleRows", {1, 2, 3, 5}, 10, {"enter 1,2,3,5", "progress 20", "progress 30",
                                                                "progress 40"}, 6}),
    [](const auto& info) { return info.param.name; });

// After a refusal even OnLeaveProcess is not called, so an effect must not count on it to undo
// work done in OnCreateImage.
TEST(PixelDriver, RefusedImageGetsNothingMore) {
    auto image = MakeImage(2, 2, 32);
    Log log;
    RecordingProcessor proc(log);
    proc.accept = false;
    RecordingProgress progress(log);
    SinglePixelProcessProc(image.get(), proc, &progress);
    EXPECT_EQ(log, (Log{"create", "validate"}));
}

struct DepthCase {
    int bitCount;
    bool accepted;
};

class BaseValidation : public ::testing::TestWithParam<DepthCase> {};

TEST_P(BaseValidation, AcceptsTwentyFourBitsOrMore) {
    auto image = MakeImage(2, 2, GetParam().bitCount);
    Log log;
    RecordingProcessor proc(log);
    proc.useBaseValidation = true;
    SinglePixelProcessProc(image.get(), proc, nullptr);
    // A 2 x 2 image gives four pixels when accepted.
    EXPECT_EQ(Entries(log, {"pixel"}).size(), GetParam().accepted ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Depths, BaseValidation,
                         ::testing::Values(DepthCase{1, false}, DepthCase{8, false}, DepthCase{16, false},
                                           DepthCase{24, true}, DepthCase{32, true}));

TEST(PixelDriver, ImageWithoutHeaderIsRefused) {
    FCObjImage empty;
    Log log;
    RecordingProcessor proc(log);
    proc.useBaseValidation = true;
    SinglePixelProcessProc(&empty, proc, nullptr);
    EXPECT_EQ(log, (Log{"create", "validate"}));
    // Called after the log has been compared, because this direct call adds another "validate"
    // entry.
    EXPECT_FALSE(proc.ValidateColorBits(nullptr));
}

TEST(PixelDriver, NullImageDoesNothing) {
    Log log;
    RecordingProcessor proc(log);
    SinglePixelProcessProc(nullptr, proc, nullptr);
    // Not even OnCreateImage runs.
    EXPECT_TRUE(log.empty());
}

// The image goes from 4 x 4 at 32 bits to 4 x 8 at 8 bits on entry. The rectangle stays 4 x 4, so
// there are still 16 pixels, but neighbours are now 1 byte apart and the percentages use the new
// height: row 1 of 8 is 12.5, cut to 12.
TEST(PixelDriver, RecreatedImageIsSteppedByItsNewPixelSize) {
    auto image = MakeImage(4, 4, 32);
    Log log;
    RecordingProcessor proc(log);
    proc.recreateBitCount = 8;
    proc.recreateHeight = 8;
    RecordingProgress progress(log);
    SinglePixelProcessProc(image.get(), proc, &progress);
    ASSERT_EQ(proc.pixels.size(), 16u);
    EXPECT_EQ(proc.pixels[1] - proc.pixels[0], 1);
    EXPECT_EQ(proc.pixels[0], image->GetBits(0, 0));
    EXPECT_EQ(Entries(log, {"progress"}), (Log{"progress 0", "progress 12", "progress 25", "progress 37"}));
}

// The rectangle an effect leaves is clipped to the image as it then is; an empty one still
// starts and leaves the run.
struct EnterCase {
    const char* name;
    tagRECT set;
    // Below 0 the image is left alone; 0 re-creates it without rows.
    int recreateHeight;
    Log expectedPixelsAndProgress;
};

class RectangleFromEnter : public ::testing::TestWithParam<EnterCase> {};

TEST_P(RectangleFromEnter, StaysInsideTheImage) {
    const EnterCase& c = GetParam();
    auto image = MakeImage(2, 2, 32);
    Log log;
    RecordingProcessor proc(log);
    // A changeable copy, as the case is constant; the processor holds its address, so it has to
    // live until the run ends.
    tagRECT set = c.set;
    proc.enterRect = &set;
    if (c.recreateHeight >= 0) {
        proc.recreateBitCount = 32;
        proc.recreateHeight = c.recreateHeight;
    }
    RecordingProgress progress(log);
    SinglePixelProcessProc(image.get(), proc, &progress);
    EXPECT_EQ(Entries(log, {"pixel", "progress"}), c.expectedPixelsAndProgress);
    EXPECT_EQ(Entries(log, {"start"}).size(), 1u);
    EXPECT_EQ(log.back(), "leave");
}

// In MovedOutside, (1, 1, 9, 9) is cut to the one pixel (1, 1) of the 2 x 2 image, and row 1 of 2
// reports 50. ColumnsOnlyEmpty still walks its two rows and reports both without a pixel.
// ImageEmptied has no rows left, so no percentage of a zero height is ever taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleFromEnter,
    ::testing::Values(EnterCase{"Emptied", {1, 1, 1, 1}, -1, {}},
                      EnterCase{"MovedOutside", {1, 1, 9, 9}, -1, {"pixel 1,1", "progress 50"}},
                      EnterCase{"ColumnsOnlyEmpty", {0, 0, 0, 2}, -1, {"progress 0", "progress 50"}},
                      EnterCase{"ImageEmptied", {0, 0, 2, 2}, 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST(PixelDriver, StoredRectangleSurvivesRunsAndNullRestoresTheWholeImage) {
    auto image = MakeImage(3, 3, 24);
    Log log;
    RecordingProcessor proc(log);
    const tagRECT first{0, 0, 1, 1};
    proc.SetProcessRect(&first);
    // A second rectangle is written into the same storage, so this pointer stays valid until the
    // rectangle is removed with null.
    tagRECT* stored = proc.m_pProcessRect;
    const tagRECT second{1, 1, 3, 2};
    proc.SetProcessRect(&second);
    EXPECT_EQ(proc.m_pProcessRect, stored);
    SinglePixelProcessProc(image.get(), proc, nullptr);
    SinglePixelProcessProc(image.get(), proc, nullptr);
    // Two runs log the same two pixels, so a run neither uses up nor alters the stored rectangle.
    EXPECT_EQ(Entries(log, {"pixel"}), (Log{"pixel 1,1", "pixel 2,1", "pixel 1,1", "pixel 2,1"}));
    proc.SetProcessRect(nullptr);
    EXPECT_EQ(proc.m_pProcessRect, nullptr);
    // Drops the four addresses of the earlier runs, so that the count below covers the last run
    // alone.
    proc.pixels.clear();
    SinglePixelProcessProc(image.get(), proc, nullptr);
    EXPECT_EQ(proc.pixels.size(), 9u);
}

TEST(ProcessorBackup, CopiesAndKeepsOnNull) {
    Log log;
    RecordingProcessor proc(log);
    auto image = MakeImage(2, 1, 32);
    SetPixel(*image, 1, 0, {1, 2, 3, 4});
    proc.SetBackupImage(image.get());
    ASSERT_NE(proc.m_pBackupImage, nullptr);
    // The processor holds its own copy, so an effect can change the image while reading the
    // untouched pixels from the backup.
    EXPECT_NE(proc.m_pBackupImage, image.get());
    EXPECT_EQ(PixelOf(*proc.m_pBackupImage, 1, 0), (Bgra{1, 2, 3, 4}));
    FCObjImage* kept = proc.m_pBackupImage;
    proc.SetBackupImage(nullptr);
    // Null does not clear the backup, unlike SetProcessRect, where null removes the rectangle.
    EXPECT_EQ(proc.m_pBackupImage, kept);
}

TEST(ProcessorBackup, BackupMayBeReplacedByACopyOfItself) {
    Log log;
    RecordingProcessor proc(log);
    auto image = MakeImage(2, 2, 24);
    SetPixel(*image, 0, 1, {9, 8, 7, 0});
    proc.SetBackupImage(image.get());
    // The source is the very image being replaced, so the new copy has to be complete before the
    // old one is released.
    proc.SetBackupImage(proc.m_pBackupImage);
    EXPECT_EQ(PixelOf(*proc.m_pBackupImage, 0, 1), (Bgra{9, 8, 7, 0}));
}

// Images made by the handle interface are plain DibImages; the driver takes them as they are.
TEST(PixelDriver, RunsOverAHandleImage) {
    // The handle is an untyped pointer, so it is cast back to DibImage for the driver, and it is
    // destroyed only after the run has finished with its pixels.
    void* handle = DICreate();
    ASSERT_EQ(DISetContent(handle, 2, 2, 32), 1);
    Log log;
    RecordingProcessor proc(log);
    proc.useBaseValidation = true;
    SinglePixelProcessProc(static_cast<DibImage*>(handle), proc, nullptr);
    EXPECT_EQ(proc.pixels.size(), 4u);
    DIDestroy(handle);
}

}  // namespace
