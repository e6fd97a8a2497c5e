// The warps and colour conversions on 32-bit images beside the OpenCV calls that do the same job,
// one thread: ImageGeometry (30 degrees about the centre), ImageWarpAffineQuad and
// ImageWarpPerspectQuad at 3840 x 2160 and 1280 x 720 beside cv::warpAffine and cv::warpPerspective
// with the same maps; RGBToHSV beside cv::cvtColor on 1280 x 720, and the grey conversion and gamma
// for scale.
#include <rastrelle/accel_color.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void* MakePicture(int width, int height) {
    void* image = DICreate();
    DISetContent(image, width, height, 32);
    uint8_t* bits = DIGetBits(image);
    uint32_t state = 987654321u;
    for (int i = 0; i < DIGetDataSize(image); ++i) {
        state = state * 1664525u + 1013904223u;
        bits[i] = static_cast<uint8_t>((i / 4 % width + i / (4 * width) + (state >> 28)) & 0xFF);
    }
    return image;
}

struct Pair {
    void* source;
    void* destination;
};
const Pair& Images() {
    static const Pair pair{MakePicture(kWidth, kHeight), MakePicture(kWidth, kHeight)};
    return pair;
}

// The warps: a source and a destination of one size, the benchmark's argument 0 for 3840 x 2160
// and 1 for 1280 x 720.
constexpr int kWarpSizes[2][2] = {{3840, 2160}, {1280, 720}};
const Pair& WarpImages(int size) {
    static const std::array<Pair, 2> pairs{
        Pair{MakePicture(kWarpSizes[0][0], kWarpSizes[0][1]), MakePicture(kWarpSizes[0][0], kWarpSizes[0][1])},
        Pair{MakePicture(kWarpSizes[1][0], kWarpSizes[1][1]), MakePicture(kWarpSizes[1][0], kWarpSizes[1][1])}};
    return pairs[size];
}
void WarpSizes(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); }

constexpr double kAngle = 30.0;

// A quadrilateral inside a destination of the size, its top edge narrower than its bottom edge.
struct Quad {
    double corners[4][2];
    explicit Quad(int size) {
        constexpr double kOn1280[4][2] = {{40, 30}, {1240, 10}, {1000, 700}, {300, 650}};
        const double scale = kWarpSizes[size][0] / 1280.0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) corners[i][j] = kOn1280[i][j] * scale;
    }
};

void BM_ImageGeometry(benchmark::State& state) {
    const Pair& p = WarpImages(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ImageGeometry(p.destination, p.source, kAngle, 0, 0, 1, 1));
}
void BM_ImageWarpAffineQuad(benchmark::State& state) {
    const Pair& p = WarpImages(static_cast<int>(state.range(0)));
    const Quad quad(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ImageWarpAffineQuad(p.destination, p.source, quad.corners));
}
void BM_ImageWarpPerspectQuad(benchmark::State& state) {
    const Pair& p = WarpImages(static_cast<int>(state.range(0)));
    const Quad quad(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ImageWarpPerspectQuad(p.destination, p.source, quad.corners));
}
void BM_RGBToHSV(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RGBToHSV(Images().destination, Images().source));
}
void BM_RGBToGray(benchmark::State& state) {
    for (auto _ : state) DIDestroy(RGBToGray(Images().source));
}
void BM_GammaCorrect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GammaCorrect(Images().destination, Images().source));
}
BENCHMARK(BM_ImageGeometry)->Apply(WarpSizes);
BENCHMARK(BM_ImageWarpAffineQuad)->Apply(WarpSizes);
BENCHMARK(BM_ImageWarpPerspectQuad)->Apply(WarpSizes);
BENCHMARK(BM_RGBToHSV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGBToGray)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GammaCorrect)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
cv::Mat AsMat(void* image) {
    return cv::Mat(DIGetHeight(image), DIGetWidth(image), CV_8UC4, DIGetBits(image),
                   static_cast<size_t>(DIGetPitch(image)));
}

// The same maps: ImageGeometry's matrix as it builds it, the quadrilateral warps' from the source's
// corners (bottom-left, bottom-right, top-right, top-left in storage order) onto the quadrilateral.
cv::Mat GeometryMatrix(int width, int height) {
    const double theta = kAngle * 3.1415926535 / 180.0;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const double cx = width >> 1, cy = height >> 1;
    return (cv::Mat_<double>(2, 3) << cs, sn, cx - cy * sn - cx * cs, -sn, cs, cy + cx * sn - cy * cs);
}
struct QuadPoints {
    cv::Point2f from[4], to[4];
    explicit QuadPoints(int size) {
        const float w = static_cast<float>(kWarpSizes[size][0]), h = static_cast<float>(kWarpSizes[size][1]);
        const cv::Point2f corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        const Quad quad(size);
        for (int i = 0; i < 4; ++i) {
            from[i] = corners[i];
            to[i] = cv::Point2f(static_cast<float>(quad.corners[i][0]), static_cast<float>(quad.corners[i][1]));
        }
    }
};

void OpenCvWarp(benchmark::State& state, const cv::Mat& m, bool perspective) {
    cv::setNumThreads(1);
    const Pair& p = WarpImages(static_cast<int>(state.range(0)));
    const cv::Mat src = AsMat(p.source);
    cv::Mat dst = AsMat(p.destination);
    for (auto _ : state) {
        if (perspective) {
            cv::warpPerspective(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        } else {
            cv::warpAffine(src, dst, m, dst.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
        }
        benchmark::DoNotOptimize(dst.data);
    }
}
void BM_OpenCV_WarpAffine(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    OpenCvWarp(state, GeometryMatrix(kWarpSizes[size][0], kWarpSizes[size][1]), false);
}
void BM_OpenCV_WarpAffineQuad(benchmark::State& state) {
    const QuadPoints points(static_cast<int>(state.range(0)));
    OpenCvWarp(state, cv::getAffineTransform(points.from, points.to), false);
}
void BM_OpenCV_WarpPerspective(benchmark::State& state) {
    const QuadPoints points(static_cast<int>(state.range(0)));
    OpenCvWarp(state, cv::getPerspectiveTransform(points.from, points.to), true);
}
void BM_OpenCV_HSV(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::Mat rgb;
    cv::cvtColor(AsMat(Images().source), rgb, cv::COLOR_BGRA2BGR);
    cv::Mat hsv(rgb.size(), rgb.type());
    for (auto _ : state) {
        cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV_FULL);
        benchmark::DoNotOptimize(hsv.data);
    }
}
BENCHMARK(BM_OpenCV_WarpAffine)->Apply(WarpSizes);
BENCHMARK(BM_OpenCV_WarpAffineQuad)->Apply(WarpSizes);
BENCHMARK(BM_OpenCV_WarpPerspective)->Apply(WarpSizes);
BENCHMARK(BM_OpenCV_HSV)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
