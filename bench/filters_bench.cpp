// The accelerated smoothing and morphology operations on a 1280 x 720 32-bit image, beside
// OpenCV's functions for the same filters with a replicated border, one thread.
#include <rastrelle/accel_filters.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <cstdint>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// Feeds one noise picture through each filter and writes into one shared destination. Run and
// RunOpenCv hold the timing loops and hand the benchmark's registered argument to the filter, so a
// benchmark that goes through either must be registered with an Arg. The OpenCV side wraps the
// same two buffers and turns the argument into a kernel width where the size varies.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A 32-bit image with a busy, deterministic picture.
void* MakePicture() {
    void* image = DICreate();
    DISetContent(image, kWidth, kHeight, 32);
    uint8_t* bits = DIGetBits(image);
    uint32_t state = 12345;
    for (int i = 0; i < DIGetPitch(image) * kHeight; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top eight bits give noise over the full 0 to 255 range, in alpha as well as in
        // colour.
        bits[i] = static_cast<uint8_t>(state >> 24);
    }
    return image;
}

void* Source() {
    static void* const image = MakePicture();
    return image;
}
void* Destination() {
    static void* const image = MakePicture();
    return image;
}

// Takes any function with this signature, which is why the filters can be passed by name. The
// third argument comes from Arg at registration.
void Run(benchmark::State& state, int (*filter)(void*, void*, int)) {
    for (auto _ : state) benchmark::DoNotOptimize(filter(Destination(), Source(), static_cast<int>(state.range(0))));
}

void BM_FilterBox(benchmark::State& state) { Run(state, FilterBox); }
void BM_FilterMedian(benchmark::State& state) { Run(state, FilterMedian); }
void BM_FilterGauss(benchmark::State& state) { Run(state, FilterGauss); }
void BM_FilterSharpen(benchmark::State& state) { Run(state, FilterSharpen); }
void BM_ErodeImage(benchmark::State& state) { Run(state, ErodeImage); }
void BM_MorphOpen(benchmark::State& state) {
    // The third parameter here is an operation code, not a size, so this loop bypasses Run and the
    // benchmark needs no Arg.
    for (auto _ : state) benchmark::DoNotOptimize(MorphImage(Destination(), Source(), MORPH_OPEN));
}

BENCHMARK(BM_FilterBox)->Arg(1)->Arg(5);
BENCHMARK(BM_FilterMedian)->Arg(1)->Arg(3);
BENCHMARK(BM_FilterGauss)->Arg(1);
BENCHMARK(BM_FilterSharpen)->Arg(1);
BENCHMARK(BM_ErodeImage)->Arg(1);
BENCHMARK(BM_MorphOpen);

#ifdef RASTRELLE_HAVE_OPENCV
// Shares the image's memory; since size and type match, the filters write straight into the
// destination image.
cv::Mat Wrap(void* image) { return cv::Mat(kHeight, kWidth, CV_8UC4, DIGetBits(image), DIGetPitch(image)); }

template <typename Filter>
void RunOpenCv(benchmark::State& state, Filter filter) {
    cv::setNumThreads(1);
    const cv::Mat src = Wrap(Source());
    cv::Mat dst = Wrap(Destination());
    for (auto _ : state) filter(src, dst, static_cast<int>(state.range(0)));
}

void BM_OpenCvBlur(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d, int r) {
        // The argument is a radius: 1 gives a 3 x 3 window and 5 gives 11 x 11. Point(-1, -1)
        // centres the window on the pixel.
        cv::blur(s, d, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    });
}
void BM_OpenCvMedianBlur(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d, int r) { cv::medianBlur(s, d, 2 * r + 1); });
}
void BM_OpenCvGaussianBlur(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d, int) {
        // With sigma 0 OpenCV derives the weights from the kernel size, so the 3 x 3 size fixes
        // the filter and the argument is ignored.
        cv::GaussianBlur(s, d, cv::Size(3, 3), 0, 0, cv::BORDER_REPLICATE);
    });
}
void BM_OpenCvSharpen(benchmark::State& state) {
    // The weights sum to (16 - 8) / 8 = 1, so flat areas keep their value: 100 becomes (1600 -
    // 800) / 8 = 100.
    const cv::Mat kernel = (cv::Mat_<float>(3, 3) << -1, -1, -1, -1, 16, -1, -1, -1, -1) / 8;
    RunOpenCv(state, [&kernel](const cv::Mat& s, cv::Mat& d, int) {
        cv::filter2D(s, d, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    });
}
void BM_OpenCvErode(benchmark::State& state) {
    // An empty kernel means a 3 x 3 rectangle. The default border never wins the minimum, so edge
    // pixels come out as they would with a replicated border.
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d, int) { cv::erode(s, d, cv::Mat()); });
}
void BM_OpenCvOpen(benchmark::State& state) {
    RunOpenCv(state, [](const cv::Mat& s, cv::Mat& d, int) {
        cv::morphologyEx(s, d, cv::MORPH_OPEN, cv::Mat(), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    });
}

BENCHMARK(BM_OpenCvBlur)->Arg(1)->Arg(5);
BENCHMARK(BM_OpenCvMedianBlur)->Arg(1)->Arg(3);
BENCHMARK(BM_OpenCvGaussianBlur)->Arg(1);
BENCHMARK(BM_OpenCvSharpen)->Arg(1);
BENCHMARK(BM_OpenCvErode)->Arg(1);
// The filter ignores its size, but RunOpenCv still reads range(0), so the Arg has to stay.
BENCHMARK(BM_OpenCvOpen)->Arg(1);
#endif

}  // namespace

BENCHMARK_MAIN();
