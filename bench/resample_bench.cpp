// The 32-bit kernels and the YV12 frame resize beside OpenCV's cv::resize (single-threaded),
// downscaling 1920 x 1080 to 1280 x 720 and upscaling back.
#include <rastrelle/resample.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#ifdef RASTRELLE_HAVE_OPENCV
// OpenCV's headers mix enumeration types, which C++20 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-enum-enum-conversion"
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#pragma GCC diagnostic pop
#endif

namespace {

// Passed by value to the benchmarks below as the source and target dimensions in pixels.
struct Size {
    int width, height;
};
constexpr Size kFullHd{1920, 1080};
constexpr Size kHd{1280, 720};

// Fills the buffer from a linear congruential generator that starts at 1, so each run scales the
// same picture. The state wraps modulo 2^32. Bits 23 to 30 are kept because the low bits of such a
// generator repeat after short periods; the first byte is 1103527590 >> 23 = 131.
std::vector<uint8_t> Noise(size_t bytes) {
    std::vector<uint8_t> v(bytes);
    uint32_t state = 1;
    for (uint8_t& b : v) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 23);
    }
    return v;
}

// Describes a whole picture, with the region starting at 0, 0 and covering both sides. The result
// only borrows the vector's storage, so the vector must outlive it and must not be resized
// meanwhile. The initialisers are positional and depend on the field order of IMG_PARAM.
IMG_PARAM Whole(std::vector<uint8_t>& bytes, Size s, int bitCount, int pitch) {
    return IMG_PARAM{bytes.data(), s.width, s.height, pitch, bitCount, 0, 0, s.width, s.height};
}

// Both buffers are allocated and filled before the loop, so only the kernel call is timed.
void Bitmap32(benchmark::State& state, Size from, Size to, int (*kernel)(const IMG_PARAM&, IMG_PARAM&)) {
    // Starting the product with size_t{4} keeps the arithmetic out of int; 1920 x 1080 needs
    // 8294400 bytes, in rows of 7680.
    auto src = Noise(size_t{4} * from.width * from.height);
    std::vector<uint8_t> dst(size_t{4} * to.width * to.height);
    const IMG_PARAM s = Whole(src, from, 32, 4 * from.width);
    IMG_PARAM d = Whole(dst, to, 32, 4 * to.width);
    for (auto _ : state) {
        // Keeps the compiler from dropping the call as unused; ClobberMemory then makes it treat
        // the pixels as written to memory.
        benchmark::DoNotOptimize(kernel(s, d));
        benchmark::ClobberMemory();
    }
}

// A YV12 frame: luma and two half-size chroma planes in one buffer.
struct Yv12 {
    // Declared before bytes, and so initialised first.
    Size size;
    std::vector<uint8_t> bytes;
    // One byte per pixel for luma plus a quarter of that for each chroma plane, so 1920 x 1080
    // takes 2073600 * 3 / 2 = 3110400 bytes. Both sides must be even for the half-size planes to
    // fit exactly.
    explicit Yv12(Size s) : size(s), bytes(Noise(static_cast<size_t>(s.width) * s.height * 3 / 2)) {}
    uint8_t* Plane(int i) {
        const size_t luma = static_cast<size_t>(size.width) * size.height;
        // Valid for i from 0 to 2. At 1920 x 1080 the planes start at 0, 2073600 and 2592000.
        // Plane 0 is handled apart because i - 1 would be negative and wrap in the unsigned
        // product.
        return bytes.data() + (i == 0 ? 0 : luma + (i - 1) * luma / 4);
    }
    int Pitch(int i) const { return i == 0 ? size.width : size.width / 2; }
};

// The two IMG_PARAM values carry only the geometry, with a null pointer and zero pitch, because
// the planes and their pitches are passed as separate arguments.
void FrameYv12(benchmark::State& state, Size from, Size to, IMAGE_INTERPOLATION mode) {
    Yv12 src(from), dst(to);
    const IMG_PARAM s{nullptr, from.width, from.height, 0, 8, 0, 0, from.width, from.height};
    const IMG_PARAM d{nullptr, to.width, to.height, 0, 8, 0, 0, to.width, to.height};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImageResizeYV12(s, src.Plane(0), src.Plane(1), src.Plane(2), src.Pitch(0),
                                                 src.Pitch(1), src.Pitch(2), d, dst.Plane(0), dst.Plane(1),
                                                 dst.Plane(2), dst.Pitch(0), dst.Pitch(1), dst.Pitch(2), mode, 0));
        benchmark::ClobberMemory();
    }
}

#ifdef RASTRELLE_HAVE_OPENCV
void OpenCv32(benchmark::State& state, Size from, Size to, int interpolation) {
    cv::setNumThreads(1);
    auto src = Noise(size_t{4} * from.width * from.height);
    // Wraps src without copying it, so the vector has to live as long as the Mat.
    const cv::Mat s(from.height, from.width, CV_8UC4, src.data());
    cv::Mat d(to.height, to.width, CV_8UC4);
    for (auto _ : state) {
        // With both scale factors 0, OpenCV derives them from the target size. d already has that
        // size and type, so no iteration reallocates it.
        cv::resize(s, d, d.size(), 0, 0, interpolation);
        benchmark::ClobberMemory();
    }
}

void OpenCvYv12(benchmark::State& state, Size from, Size to, int interpolation) {
    cv::setNumThreads(1);
    Yv12 src(from), dst(to);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            const int div = i == 0 ? 1 : 2;
            // These Mats are headers over the Yv12 buffers with tightly packed rows. Since d
            // already matches the requested size and type, cv::resize writes into dst instead of
            // allocating.
            const cv::Mat s(from.height / div, from.width / div, CV_8UC1, src.Plane(i));
            cv::Mat d(to.height / div, to.width / div, CV_8UC1, dst.Plane(i));
            cv::resize(s, d, d.size(), 0, 0, interpolation);
        }
        benchmark::ClobberMemory();
    }
}
#endif

// Registers fn twice, once per direction, with the trailing arguments passed on after the two
// sizes. The last line has no semicolon, so each use supplies it.
#define SCALINGS(name, fn, ...)                                                 \
    BENCHMARK_CAPTURE(fn, name##_down, kFullHd, kHd, __VA_ARGS__)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(fn, name##_up, kHd, kFullHd, __VA_ARGS__)->Unit(benchmark::kMicrosecond)

SCALINGS(bilinear32, Bitmap32, DIB_ResizeBiLiner);
SCALINGS(nearest32, Bitmap32, DIB_ResizeNear);
SCALINGS(yv12_bilinear, FrameYv12, INTERP_BILINEAR);
SCALINGS(yv12_nearest, FrameYv12, INTERP_NEAREST);
#ifdef RASTRELLE_HAVE_OPENCV
SCALINGS(opencv_linear32, OpenCv32, cv::INTER_LINEAR);
SCALINGS(opencv_nearest32, OpenCv32, cv::INTER_NEAREST);
SCALINGS(opencv_yv12_linear, OpenCvYv12, cv::INTER_LINEAR);
SCALINGS(opencv_yv12_nearest, OpenCvYv12, cv::INTER_NEAREST);
#endif

}  // namespace

BENCHMARK_MAIN();
