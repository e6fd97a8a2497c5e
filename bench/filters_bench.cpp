// The accelerated smoothing and morphology operations on 3840 x 2160 and 1280 x 720 32-bit images,
// beside OpenCV's functions for the same filters with a replicated border, one thread. Arguments:
// width, height and, where the operation takes one, the radius.
#include <rastrelle/accel_filters.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <utility>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "handle_mat.h"
#endif

namespace {

// A 32-bit image with a busy, deterministic picture.
void* MakePicture(int width, int height) {
    // The caller owns the returned handle; the images made here live in FrameOf's cache until the
    // process ends.
    void* image = DICreate();
    DISetContent(image, width, height, 32);
    uint8_t* bits = DIGetBits(image);
    uint32_t state = 12345;
    // The count runs over the pitch, so alpha and any row padding are filled too; at 3840 pixels a
    // row has at least 15360 bytes.
    for (int64_t i = 0; i < int64_t{DIGetPitch(image)} * height; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods. From 12345 the first state is 87628868, which gives the byte 5.
        bits[i] = static_cast<uint8_t>(state >> 24);
    }
    return image;
}

// The source and destination of one size, made once, before any timing.
struct Frame {
    void* source;
    void* destination;
};

// Keyed by width and height alone, so runs that differ only in radius share one pair of images. A
// map never moves its entries, so a returned reference stays valid when later sizes are added.
const Frame& FrameOf(const benchmark::State& state) {
    static std::map<std::pair<int64_t, int64_t>, Frame> frames;
    const auto size = std::make_pair(state.range(0), state.range(1));
    auto it = frames.find(size);
    if (it == frames.end()) {
        const int w = static_cast<int>(size.first), h = static_cast<int>(size.second);
        // Both images start from the same seed and hold equal bytes; the destination already has
        // the size and depth of the source.
        it = frames.emplace(size, Frame{MakePicture(w, h), MakePicture(w, h)}).first;
    }
    return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({3840, 2160})->Args({1280, 720})->Unit(benchmark::kMillisecond);
}
template <int... radii>
void SizesAndRadii(benchmark::internal::Benchmark* b) {
    // Radii 1, 2, 3 give six runs, both sizes for each radius, with the radius as the third
    // argument.
    for (const int r : {radii...}) b->Args({3840, 2160, r})->Args({1280, 720, r});
    b->Unit(benchmark::kMillisecond);
}

// The lookup, and any making of images, comes before the loop and so stays out of the time. The
// operation takes the destination first and must return a value for DoNotOptimize.
template <typename Operation>
void Run(benchmark::State& state, Operation operation) {
    const Frame& frame = FrameOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(operation(frame.destination, frame.source));
}

// Valid only for benchmarks registered through SizesAndRadii; Sizes gives no third argument.
int Radius(const benchmark::State& state) { return static_cast<int>(state.range(2)); }

void BM_FilterMedian(benchmark::State& state) {
    Run(state, [r = Radius(state)](void* d, void* s) { return FilterMedian(d, s, r); });
}
void BM_FilterBox(benchmark::State& state) {
    Run(state, [r = Radius(state)](void* d, void* s) { return FilterBox(d, s, r); });
}
void BM_FilterGauss(benchmark::State& state) {
    Run(state, [](void* d, void* s) { return FilterGauss(d, s, 1); });
}
void BM_FilterSharpen(benchmark::State& state) {
    Run(state, [](void* d, void* s) { return FilterSharpen(d, s, 1); });
}
void BM_ErodeImageOne(benchmark::State& state) { Run(state, ErodeImageOne); }
void BM_DilateImageOne(benchmark::State& state) {
    Run(state, [](void* d, void* s) { return DilateImageOne(d, s, 1); });
}
// The operation is a template argument, so the lambda needs no capture and each registration gets
// its own function.
template <int operation>
void BM_MorphImage(benchmark::State& state) {
    Run(state, [](void* d, void* s) { return MorphImage(d, s, operation); });
}

BENCHMARK(BM_FilterMedian)->Apply(SizesAndRadii<1, 2, 3>);
BENCHMARK(BM_FilterBox)->Apply(SizesAndRadii<1, 5, 20>);
BENCHMARK(BM_FilterGauss)->Apply(Sizes);
BENCHMARK(BM_FilterSharpen)->Apply(Sizes);
BENCHMARK(BM_ErodeImageOne)->Apply(Sizes);
BENCHMARK(BM_DilateImageOne)->Apply(Sizes);
BENCHMARK(BM_MorphImage<MORPH_OPEN>)->Name("BM_MorphOpen")->Apply(Sizes);
BENCHMARK(BM_MorphImage<MORPH_CLOSE>)->Name("BM_MorphClose")->Apply(Sizes);
BENCHMARK(BM_MorphImage<MORPH_GRADIENT>)->Name("BM_MorphGradient")->Apply(Sizes);

#ifdef RASTRELLE_HAVE_OPENCV
// Times the filter without comparing results. Filters take the source first, the reverse of the
// operations given to Run.
template <typename Filter>
void RunOpenCv(benchmark::State& state, Filter filter) {
    cv::setNumThreads(1);
    const Frame& frame = FrameOf(state);
    const cv::Mat src = AsMat(frame.source);
    // This header covers the handle's own bytes. OpenCV keeps a destination whose size and type
    // already match, so the loop writes there and allocates no new output.
    cv::Mat dst = AsMat(frame.destination);
    for (auto _ : state) filter(src, dst);
}

// The same, once the peer is seen to give our bytes: only then do the two times stand side by side.
template <typename Operation, typename Filter>
void RunOpenCvChecked(benchmark::State& state, Operation ours, Filter filter) {
    const Frame& frame = FrameOf(state);
    ours(frame.destination, frame.source);
    // A separate matrix, so that the peer's result does not overwrite ours before the comparison.
    cv::Mat theirs;
    filter(AsMat(frame.source), theirs);
    // NORM_INF is the largest difference in any channel, alpha included, so one byte off by 1 is
    // enough to skip. After the skip, the timed loop in RunOpenCv runs no iterations.
    if (cv::norm(AsMat(frame.destination), theirs, cv::NORM_INF) != 0) state.SkipWithError("not our bytes");
    RunOpenCv(state, filter);
}

void BM_OpenCvMedianBlur(benchmark::State& state) {
    // medianBlur wants an odd side: radii 1, 2, 3 become 3, 5, 7.
    RunOpenCv(state, [r = Radius(state)](const cv::Mat& s, cv::Mat& d) { cv::medianBlur(s, d, 2 * r + 1); });
}
void BM_OpenCvBlur(benchmark::State& state) {
    const int r = Radius(state);
    RunOpenCvChecked(
        state, [r](void* d, void* s) { return FilterBox(d, s, r); },
        [r](const cv::Mat& s, cv::Mat& d) {
            // The border is named because OpenCV's default reflects the picture at its edges,
            // which would change the pixels there.
            cv::blur(s, d, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        });
}
void BM_OpenCvGaussianBlur(benchmark::State& state) {
    // With sigma 0 OpenCV derives the weights from the size: 1/4, 1/2, 1/4 along each axis for a
    // side of 3.
    RunOpenCvChecked(
        state, [](void* d, void* s) { return FilterGauss(d, s, 1); },
        [](const cv::Mat& s, cv::Mat& d) { cv::GaussianBlur(s, d, cv::Size(3, 3), 0, 0, cv::BORDER_REPLICATE); });
}
void BM_OpenCvSharpen(benchmark::State& state) {
    // After the division the centre weighs 2 and each neighbour -1/8, a sum of 1, so flat areas
    // keep their value. A pixel of 100 among 80s becomes 200 - 80 = 120; results beyond 0 to 255
    // are clamped.
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << -1, -1, -1, -1, 16, -1, -1, -1, -1) / 8;
    RunOpenCv(state, [&kernel](const cv::Mat& s, cv::Mat& d) {
        cv::filter2D(s, d, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    });
}
void BM_OpenCvErode(benchmark::State& state) {
    // An empty kernel means a 3 x 3 rectangle to OpenCV, here applied once.
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d) {
        cv::erode(s, d, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    });
}
void BM_OpenCvDilate(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d) {
        cv::dilate(s, d, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    });
}
// Takes OpenCV's own operation constants, not those given to BM_MorphImage.
template <int operation>
void BM_OpenCvMorphologyEx(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d) {
        cv::morphologyEx(s, d, operation, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    });
}

// The radii match those of BM_FilterMedian, so the rows can be read in pairs.
BENCHMARK(BM_OpenCvMedianBlur)->Apply(SizesAndRadii<1, 2, 3>);
BENCHMARK(BM_OpenCvBlur)->Apply(SizesAndRadii<1, 5, 20>);
BENCHMARK(BM_OpenCvGaussianBlur)->Apply(Sizes);
BENCHMARK(BM_OpenCvSharpen)->Apply(Sizes);
BENCHMARK(BM_OpenCvErode)->Apply(Sizes);
BENCHMARK(BM_OpenCvDilate)->Apply(Sizes);
BENCHMARK(BM_OpenCvMorphologyEx<cv::MORPH_OPEN>)->Name("BM_OpenCvOpen")->Apply(Sizes);
BENCHMARK(BM_OpenCvMorphologyEx<cv::MORPH_CLOSE>)->Name("BM_OpenCvClose")->Apply(Sizes);
BENCHMARK(BM_OpenCvMorphologyEx<cv::MORPH_GRADIENT>)->Name("BM_OpenCvGradient")->Apply(Sizes);
#endif

}  // namespace

// Stands outside the unnamed namespace because it defines main.
BENCHMARK_MAIN();
