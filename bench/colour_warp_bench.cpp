// The warps and colour conversions on 1280 x 720 32-bit images beside the OpenCV calls that do the
// same job, one thread: ImageGeometry (30 degrees about the centre) beside cv::warpAffine,
// ImageWarpPerspectQuad beside cv::warpPerspective, RGBToHSV beside cv::cvtColor, and the grey
// conversion and gamma for scale.
#include <rastrelle/accel_color.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <cstdint>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Runs every operation on one shared pair of equally sized pictures, built on the first call of
// Images(). Calls that take a destination overwrite the shared one, while the grey conversion
// returns a new image that is destroyed at once. The OpenCV versions wrap the same buffers and
// prepare their matrices before the loop, so only the pixel work is timed.
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kAngle = 30.0;
// A quadrilateral inside the destination, its top edge narrower than its bottom edge.
constexpr double kQuad[4][2] = {{40, 30}, {1240, 10}, {1000, 700}, {300, 650}};

void* MakePicture() {
    void* image = DICreate();
    DISetContent(image, kWidth, kHeight, 32);
    uint8_t* bits = DIGetBits(image);
    uint32_t state = 987654321u;
    for (int i = 0; i < DIGetDataSize(image); ++i) {
        state = state * 1664525u + 1013904223u;
        // One running index gives both ramps: i / 4 % kWidth is the column and i / (4 * kWidth)
        // the row, since 32-bit rows of 5120 bytes need no padding. For i = 5124 they are 1 and 1,
        // so the byte is 2 plus noise of 0 to 15.
        bits[i] = static_cast<uint8_t>((i / 4 % kWidth + i / (4 * kWidth) + (state >> 28)) & 0xFF);
    }
    return image;
}

struct Pair {
    void* source;
    void* destination;
};
// Both pictures start from the same seed and so begin identical. They are kept until the process
// ends.
const Pair& Images() {
    static const Pair pair{MakePicture(), MakePicture()};
    return pair;
}

void BM_ImageGeometry(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ImageGeometry(Images().destination, Images().source, kAngle, 0, 0, 1, 1));
}
void BM_ImageWarpPerspectQuad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ImageWarpPerspectQuad(Images().destination, Images().source, kQuad));
}
void BM_RGBToHSV(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RGBToHSV(Images().destination, Images().source));
}
void BM_RGBToGray(benchmark::State& state) {
    // The result is a new image, so its allocation and release are included in the time.
    for (auto _ : state) DIDestroy(RGBToGray(Images().source));
}
void BM_GammaCorrect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GammaCorrect(Images().destination, Images().source));
}
BENCHMARK(BM_ImageGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageWarpPerspectQuad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGBToHSV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGBToGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GammaCorrect)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
// A view of the image's memory that uses its pitch as the row step; nothing is copied, and writes
// through it land in the image.
cv::Mat AsMat(void* image) {
    return cv::Mat(DIGetHeight(image), DIGetWidth(image), CV_8UC4, DIGetBits(image),
                   static_cast<size_t>(DIGetPitch(image)));
}

void BM_OpenCV_WarpAffine(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(Images().source);
    cv::Mat dst = AsMat(Images().destination);
    // The centre is (640, 360). The matrix maps source to destination, and warpAffine inverts it
    // itself because WARP_INVERSE_MAP isn't given.
    const cv::Mat m = cv::getRotationMatrix2D(cv::Point2f(kWidth / 2, kHeight / 2), kAngle, 1.0);
    for (auto _ : state) {
        // Pixels whose source position lies outside the picture keep their old values, so the
        // corners cost no border fill.
        cv::warpAffine(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        benchmark::DoNotOptimize(dst.data);
    }
}
void BM_OpenCV_WarpPerspective(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(Images().source);
    cv::Mat dst = AsMat(Images().destination);
    // The order must match kQuad, because corners are paired by index: (0, 0) goes to (40, 30),
    // (1280, 0) to (1240, 10), (1280, 720) to (1000, 700) and (0, 720) to (300, 650).
    const cv::Point2f from[4] = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
    cv::Point2f to[4];
    for (int i = 0; i < 4; ++i) to[i] = cv::Point2f(static_cast<float>(kQuad[i][0]), static_cast<float>(kQuad[i][1]));
    const cv::Mat m = cv::getPerspectiveTransform(from, to);
    for (auto _ : state) {
        cv::warpPerspective(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        benchmark::DoNotOptimize(dst.data);
    }
}
void BM_OpenCV_HSV(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::Mat rgb;
    // Alpha is dropped before the loop because OpenCV's HSV conversion is timed here on
    // three-channel input.
    cv::cvtColor(AsMat(Images().source), rgb, cv::COLOR_BGRA2BGR);
    // Allocated in advance with the right size and type, so the timed call can reuse it.
    cv::Mat hsv(rgb.size(), rgb.type());
    for (auto _ : state) {
        // The FULL variant spreads 8-bit hue over 0 to 255; the plain one stops at 179.
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV_FULL);
        benchmark::DoNotOptimize(hsv.data);
    }
}
BENCHMARK(BM_OpenCV_WarpAffine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCV_WarpPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCV_HSV)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
