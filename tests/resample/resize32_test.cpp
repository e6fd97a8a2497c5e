// The 32-bit bitmap kernels and their dispatcher.
#include <rastrelle/resample.h>

#include "resample/buffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace resample_test {
namespace {

std::vector<int> Channel(Buffer& b, int y, int channel) {
    std::vector<int> values;
    for (int x = 0; x < b.width; ++x) values.push_back(b.Pixel32(x, y)[channel]);
    return values;
}

// Two pixels of one row, blue 0 and 255, alpha 0 and 255.
Buffer TwoPixelRow() {
    Buffer src = Buffer::Bitmap(2, 1, 32);
    src.Pixel32(1, 0)[0] = 255;
    src.Pixel32(1, 0)[3] = 255;
    return src;
}

TEST(Resize32, BilinearRowOfFiveColumnsAndItsNearestLastRow) {
    Buffer src = TwoPixelRow();
    Buffer dst = Buffer::Bitmap(5, 2, 32);
    IMG_PARAM d = dst.Param();
    ASSERT_EQ(DIB_ResizeBiLiner(src.Param(), d), 1);
    EXPECT_EQ(Channel(dst, 0, 0), (std::vector<int>{0, 63, 127, 191, 255}));
    EXPECT_EQ(Channel(dst, 1, 0), (std::vector<int>{0, 0, 0, 0, 255}));
    // Alpha is the upper-left sample's, the last column the source's last one.
    EXPECT_EQ(Channel(dst, 0, 3), (std::vector<int>{0, 0, 0, 0, 255}));
}

TEST(Resize32, FourColumnsToTwoTakeTheOuterOnes) {
    Buffer src = Buffer::Bitmap(4, 2, 32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) src.Pixel32(x, y)[1] = static_cast<uint8_t>(10 * x + y);
    for (auto kernel : {DIB_ResizeNear, DIB_ResizeBiLiner}) {
        Buffer dst = Buffer::Bitmap(2, 2, 32);
        IMG_PARAM d = dst.Param();
        ASSERT_EQ(kernel(src.Param(), d), 1);
        EXPECT_EQ(Channel(dst, 0, 1), (std::vector<int>{0, 30}));
        EXPECT_EQ(Channel(dst, 1, 1), (std::vector<int>{1, 31}));
    }
}

TEST(Resize32, DispatcherRefusesUnknownModes) {
    Buffer src = TwoPixelRow();
    Buffer dst = Buffer::Bitmap(4, 4, 32, 7);
    for (int mode : {4, -1}) {
        IMG_PARAM d = dst.Param();
        EXPECT_EQ(ImageResize(src.Param(), d, static_cast<IMAGE_INTERPOLATION>(mode)), 0);
    }
    EXPECT_EQ(dst.bytes, std::vector<uint8_t>(dst.bytes.size(), 7));
}

}  // namespace
}  // namespace resample_test
