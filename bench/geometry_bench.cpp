// Stretch and rotation of a 1920 x 1080 image, beside OpenCV doing the same work on one
// thread: cv::warpAffine with the rotation's own mapping and size, and cv::resize.
#include <rastrelle/geometry.h>

#include "core/pixel_access.h"
#include "core/rotation_frame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Measures rotation, stretching and a quadrilateral warp from a single source image that all
// benchmarks share. Source() builds it on first use, and the OpenCV versions view the same pixels
// through SourceMat(). For rotation, the OpenCV side takes its output size and mapping from
// MeasureRotation, so both sides cover the same frame.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kAngle = 30;

const DibImage& Source() {
    // The lambda runs once, when the static is initialised, and the unique_ptr frees the image at
    // exit.
    static const auto image = [] {
        auto made = std::make_unique<DibImage>();
        made->Create(kWidth, kHeight, 32);
        uint32_t state = 12345;
        for (int y = 0; y < kHeight; ++y) {
            uint8_t* row = rastrelle::RowFromTop(*made, y);
            // Covers only the pixel bytes of the row, 1920 x 4 = 7680.
            for (int i = 0; i < kWidth * 4; ++i) {
                state = state * 1664525u + 1013904223u;
                // The noise is the top three bits, 0 to 7. With i = 1200, y = 100 and noise 5 the
                // sum is 300 + 100 + 5 = 405, stored as 149.
                row[i] = static_cast<uint8_t>((i / 4 + y + (state >> 29)) & 0xFF);
            }
        }
        return made;
    }();
    return *image;
}

void BM_Rotate(benchmark::State& state) {
    // The library takes its source by non-const reference. The image is shared, so a call that
    // changed it would alter the input of every later benchmark.
    auto& src = const_cast<DibImage&>(Source());
    DibImage dst;
    for (auto _ : state) benchmark::DoNotOptimize(Rotate(dst, src, kAngle));
}
BENCHMARK(BM_Rotate)->Unit(benchmark::kMillisecond);

void BM_RotateSmooth(benchmark::State& state) {
    auto& src = const_cast<DibImage&>(Source());
    DibImage dst;
    for (auto _ : state) benchmark::DoNotOptimize(RotateSmooth(dst, src, kAngle));
}
BENCHMARK(BM_RotateSmooth)->Unit(benchmark::kMillisecond);

void BM_StretchSmooth(benchmark::State& state) {
    auto& src = const_cast<DibImage&>(Source());
    DibImage dst;
    // The arguments are width, then height: 1280 x 720 shrinks the source by 1.5 and 2560 x 1440
    // enlarges it by 4/3.
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(StretchSmooth(dst, src, w, h));
}
BENCHMARK(BM_StretchSmooth)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// The whole source onto a tilted quadrilateral of a destination of the same size.
void BM_ImageTransformBiLiner(benchmark::State& state) {
    auto& src = const_cast<DibImage&>(Source());
    DibImage dst;
    // This destination gets its size before the loop, unlike those of the rotation and stretch
    // benchmarks, which start out empty.
    dst.Create(kWidth, kHeight, 32);
    TRANSFORM_POINTS q{{100, 40}, {1800, 120}, {1700, 1000}, {60, 900}};
    for (auto _ : state) benchmark::DoNotOptimize(ImageTransformBiLiner(&dst, &src, q, 0, 0, -1, -1));
}
BENCHMARK(BM_ImageTransformBiLiner)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV

// A view without a copy; it stays valid because the source image lives until exit.
cv::Mat SourceMat() { return cv::Mat(kHeight, kWidth, CV_8UC4, Source().m_pBits, Source().GetPitch()); }

// The destination-to-source mapping and size of the library's rotation.
void BM_CvWarpAffine(benchmark::State& state) {
    cv::setNumThreads(1);
    const auto frame = rastrelle::MeasureRotation(kWidth, kHeight, kAngle);
    // Row by row: source x = cosA * x + sinA * y + xOff, and source y = -sinA * x + cosA * y +
    // yOff.
    const cv::Matx23d map(frame.cosA, frame.sinA, frame.xOff, -frame.sinA, frame.cosA, frame.yOff);
    const cv::Mat src = SourceMat();
    cv::Mat dst(frame.height, frame.width, CV_8UC4);
    // The benchmark's argument is the interpolation flag itself. WARP_INVERSE_MAP says the matrix
    // already leads from destination to source; without it OpenCV would invert the matrix first.
    const int flags = static_cast<int>(state.range(0)) | cv::WARP_INVERSE_MAP;
    for (auto _ : state)
        cv::warpAffine(src, dst, map, dst.size(), flags, cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255, 0));
}
BENCHMARK(BM_CvWarpAffine)->Arg(cv::INTER_NEAREST)->Arg(cv::INTER_LINEAR)->Unit(benchmark::kMillisecond);

void BM_CvResize(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = SourceMat();
    // The matrix constructor takes rows before columns, so the height, range(1), comes first.
    cv::Mat dst(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)), CV_8UC4);
    for (auto _ : state) cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_NEAREST);
}
BENCHMARK(BM_CvResize)->Args({1280, 720})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
