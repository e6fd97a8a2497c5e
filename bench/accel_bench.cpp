// ippResizeEx and ResizeLetterBox on 32-bit images, 3840 x 2160 to 1280 x 720 and back up,
// beside OpenCV's cv::resize on the same buffers (INTER_AREA down, INTER_LINEAR up), one thread;
// and ippRotate of 1280 x 720 by 30 degrees beside cv::warpAffine with the same turn into the same
// bounds.
#include <rastrelle/accel.h>
#include <rastrelle/handles.h>

#include <kxlog.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "handle_mat.h"
#endif

namespace {

// Times resampling between pictures that are built once and then reused. Down() and Up() each make
// a source and a destination on their first call and hand back the same pair afterwards, so the
// resize loops contain no picture building. Each resize benchmark writes over the destination of
// its pair. The rotation benchmarks read Down().destination, so their input is whatever the
// earlier downscaling runs left there.
struct Size {
    int width;
    int height;
};
// Both sizes are 16:9 and differ by exactly 3 on each axis (3840 / 1280 = 2160 / 720 = 3), so a
// fit that keeps the proportions covers the whole destination.
constexpr Size kLarge{3840, 2160};
constexpr Size kSmall{1280, 720};

// A 32-bit image with a busy, deterministic picture.
void* MakePicture(Size size) {
    void* image = DICreate();
    DISetContent(image, size.width, size.height, 32);
    uint8_t* bits = DIGetBits(image);
    const int pitch = DIGetPitch(image);
    uint32_t state = 12345;
    for (int y = 0; y < size.height; ++y) {
        for (int i = 0; i < pitch; ++i) {
            // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every run.
            state = state * 1664525u + 1013904223u;
            // i / 4 is the column, so the four bytes of a pixel share one ramp and differ only by
            // noise of 0 to 15 from the top four bits. With i = 1023, y = 10 and noise 3 the sum
            // is 255 + 10 + 3 = 268, stored as 12.
            bits[y * pitch + i] = static_cast<uint8_t>((i / 4 + y + (state >> 28)) & 0xFF);
        }
    }
    return image;
}

// The source and destination of one direction, made once.
struct Pair {
    void* source;
    void* destination;
};
const Pair& Down() {
    static const Pair pair{MakePicture(kLarge), MakePicture(kSmall)};
    return pair;
}
const Pair& Up() {
    static const Pair pair{MakePicture(kSmall), MakePicture(kLarge)};
    return pair;
}

// ippResizeEx logs one line per call: the host's logger is not what is measured here.
void DiscardLine(const wchar_t*, void*) {}

void Stretch(benchmark::State& state, const Pair& p) {
    // Installed before the loop and replaced with null after it, so neither call is timed.
    KXLogSetCapture(DiscardLine, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(ippResizeEx(p.source, p.destination));
    KXLogSetCapture(nullptr, nullptr);
}

void LetterBox(benchmark::State& state, const Pair& p) {
    for (auto _ : state) benchmark::DoNotOptimize(ResizeLetterBox(p.destination, p.source));
}

void BM_ippResizeEx_Down(benchmark::State& state) { Stretch(state, Down()); }
void BM_ResizeLetterBox_Down(benchmark::State& state) { LetterBox(state, Down()); }
void BM_ippResizeEx_Up(benchmark::State& state) { Stretch(state, Up()); }
void BM_ResizeLetterBox_Up(benchmark::State& state) { LetterBox(state, Up()); }

BENCHMARK(BM_ippResizeEx_Down)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeLetterBox_Down)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
void OpenCvResize(benchmark::State& state, const Pair& p, int interpolation) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(p.source);
    cv::Mat dst = AsMat(p.destination);
    for (auto _ : state) {
        cv::resize(src, dst, dst.size(), 0, 0, interpolation);
        benchmark::DoNotOptimize(dst.data);
    }
}

void BM_OpenCV_Area_Down(benchmark::State& state) { OpenCvResize(state, Down(), cv::INTER_AREA); }
BENCHMARK(BM_OpenCV_Area_Down)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_ippResizeEx_Up)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeLetterBox_Up)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
void BM_OpenCV_Linear_Up(benchmark::State& state) { OpenCvResize(state, Up(), cv::INTER_LINEAR); }
BENCHMARK(BM_OpenCV_Linear_Up)->Unit(benchmark::kMillisecond);
#endif

constexpr double kAngle = 30.0;

void BM_ippRotate(benchmark::State& state) {
    for (auto _ : state) DIDestroy(ippRotate(Down().destination, kAngle));
}
BENCHMARK(BM_ippRotate)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
// The same turn as ippRotate's: x' = x cos + y sin, y' = -x sin + y cos about the origin, then
// shifted so that the bounds of the turned pixel centres start at 0, into an image of ippRotate's
// size, made (and cleared) at each call as ippRotate makes its image.
void BM_OpenCV_WarpAffine(benchmark::State& state) {
    cv::setNumThreads(1);
    void* source = Down().destination;
    const cv::Mat src = AsMat(source);
    void* turned = ippRotate(source, kAngle);
    const cv::Size size(DIGetWidth(turned), DIGetHeight(turned));
    DIDestroy(turned);
    const double radians = kAngle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    double xMin = 0, yMin = 0;
    for (const double x : {0.0, src.cols - 1.0})
        for (const double y : {0.0, src.rows - 1.0}) {
            xMin = std::min(xMin, x * c + y * s);
            yMin = std::min(yMin, -x * s + y * c);
        }
    const cv::Mat rotation = (cv::Mat_<double>(2, 3) << c, s, -xMin, -s, c, -yMin);
    for (auto _ : state) {
        cv::Mat dst(size, CV_8UC4, cv::Scalar(0));
        cv::warpAffine(src, dst, rotation, dst.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        benchmark::DoNotOptimize(dst.data);
    }
}
BENCHMARK(BM_OpenCV_WarpAffine)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
