#include "c4_buffer.h"

#include <ipp_ycbcr420.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Planes for a w x h picture with rows of w (luma) and w / 2 (chroma) bytes, filled with 1.
struct Planes {
    std::vector<Ipp8u> y, cb, cr;
    int steps[3];
    Planes(int w, int h) : y(w * h, 1), cb((w / 2) * (h / 2), 1), cr((w / 2) * (h / 2), 1), steps{w, w / 2, w / 2} {}
    Ipp8u* planes[3] = {y.data(), cb.data(), cr.data()};
};

}  // namespace

TEST(IppYCbCr420, ForwardStudioRangeWithChromaAveraged) {
    // One block of pure blue, one of grey 128 with white and black on its left column.
    C4Buffer src(4, 2, {255, 0, 0, 9});
    src.Set(2, 0, {255, 255, 255, 0});
    src.Set(2, 1, {0, 0, 0, 0});
    src.Set(3, 0, Grey(128));
    src.Set(3, 1, Grey(128));
    Planes p(4, 2);
    ASSERT_EQ(ippiBGRToYCbCr420_8u_AC4P3R(src.Data(), src.step, p.planes, p.steps, src.Size()), ippStsNoErr);
    EXPECT_EQ(p.y, (std::vector<Ipp8u>{41, 41, 235, 126, 41, 41, 16, 126}));
    EXPECT_EQ(p.cb, (std::vector<Ipp8u>{240, 128}));
    EXPECT_EQ(p.cr, (std::vector<Ipp8u>{110, 128}));
}

TEST(IppYCbCr420, NegativeStepsAndOddSizes) {
    // 3 x 3 source walked from its last row up: only the 2 x 2 area at the start is converted.
    C4Buffer src(3, 3, Grey(0));
    src.Set(0, 2, Grey(255));
    Planes p(2, 2);
    const Ipp8u* last = src.Data() + 2 * src.step;
    EXPECT_EQ(ippiBGRToYCbCr420_8u_AC4P3R(last, -src.step, p.planes, p.steps, {3, 3}), ippStsDoubleSize);
    EXPECT_EQ(p.y, (std::vector<Ipp8u>{235, 16, 16, 16}));

    C4Buffer dst(3, 3, Grey(7));
    const Ipp8u* planes[3] = {p.y.data(), p.cb.data(), p.cr.data()};
    EXPECT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(planes, p.steps, dst.Data() + 2 * dst.step, -dst.step, {3, 3}, 200),
              ippStsDoubleSize);
    EXPECT_EQ(dst.At(0, 2)[3], 200);
    EXPECT_EQ(dst.At(1, 1)[3], 200);
    EXPECT_EQ(dst.At(2, 2), Grey(7));
    EXPECT_EQ(dst.At(0, 0), Grey(7));
}

TEST(IppYCbCr420, ReverseSharesEachChromaSampleWithItsBlock) {
    Planes p(2, 2);
    p.y = {235, 16, 126, 41};
    p.cb = {128};
    p.cr = {128};
    const Ipp8u* planes[3] = {p.y.data(), p.cb.data(), p.cr.data()};
    C4Buffer dst(2, 2);
    ASSERT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(planes, p.steps, dst.Data(), dst.step, dst.Size(), 255), ippStsNoErr);
    EXPECT_EQ(dst.At(0, 0), Grey(255));
    EXPECT_EQ(dst.At(1, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(dst.At(0, 1), (Pixel{128, 128, 128, 255}));
    // Pure blue's samples: Y 41, Cb 240, Cr 110 come back near blue.
    p.y = {41, 41, 41, 41};
    p.cb = {240};
    p.cr = {110};
    ASSERT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(planes, p.steps, dst.Data(), dst.step, dst.Size(), 0), ippStsNoErr);
    EXPECT_EQ(dst.At(1, 1), (Pixel{255, 0, 0, 0}));
}

TEST(IppYCbCr420, Statuses) {
    C4Buffer b(2, 2);
    Planes p(2, 2);
    const Ipp8u* in[3] = {p.y.data(), p.cb.data(), nullptr};
    EXPECT_EQ(ippiBGRToYCbCr420_8u_AC4P3R(nullptr, b.step, p.planes, p.steps, b.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiBGRToYCbCr420_8u_AC4P3R(b.Data(), b.step, nullptr, p.steps, b.Size()), ippStsNullPtrErr);
    EXPECT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(in, p.steps, b.Data(), b.step, b.Size(), 0), ippStsNullPtrErr);
    EXPECT_EQ(ippiBGRToYCbCr420_8u_AC4P3R(b.Data(), b.step, p.planes, p.steps, {1, 2}), ippStsSizeErr);
    in[2] = p.cr.data();
    EXPECT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(in, p.steps, b.Data(), b.step, {2, 1}, 0), ippStsSizeErr);
    // A step of 0 reads one row for all.
    int zero[3] = {0, 0, 0};
    EXPECT_EQ(ippiYCbCr420ToBGR_8u_P3C4R(in, zero, b.Data(), b.step, b.Size(), 0), ippStsNoErr);
}
