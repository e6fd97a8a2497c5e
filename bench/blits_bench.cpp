// Fills, blits and the alpha blends on a 3840 x 2160 image, against the physical limits
// (memset and memcpy over the same bytes), plain loops of the same blend rules, and, where
// OpenCV is found, AlphaBlend's rule written with OpenCV's vectorised primitives.
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>

#include "handle_mat.h"
#endif

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr size_t kPixels = size_t{kWidth} * kHeight;
constexpr size_t kBytes = kPixels * 4;
constexpr uint32_t kColour = 0x80FF4020u;

class Image {
public:
    // Every pixel different, alpha included; opaque images keep alpha 255.
    explicit Image(bool opaque = false) : handle_(DICreate()) {
        DISetContent(handle_, kWidth, kHeight, 32);
        uint8_t* bits = DIGetBits(handle_);
        for (size_t i = 0; i < kBytes; ++i) bits[i] = opaque && i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 131 >> 3);
    }
    ~Image() { DIDestroy(handle_); }
    void* handle() const { return handle_; }
    DibImage* image() const { return static_cast<DibImage*>(handle_); }
    uint8_t* bits() const { return DIGetBits(handle_); }

private:
    void* handle_;
};

// Runs work once per iteration and reports bytesPerRun bytes of pixels for each run.
template <class Work>
void Measure(benchmark::State& state, size_t bytesPerRun, Work&& work) {
    for (auto _ : state) {
        work();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerRun));
}

void BM_Memset(benchmark::State& state) {
    Image image;
    Measure(state, kBytes, [&] { std::memset(image.bits(), 0x5A, kBytes); });
}

void BM_FillColor32Ex(benchmark::State& state) {
    Image image;
    Measure(state, kBytes, [&] { DIFillColor32Ex(image.handle(), kColour, 0, 0, -1, -1); });
}

// One pixel in from the left and right edges: rows are filled one by one.
void BM_FillColor32ExInner(benchmark::State& state) {
    Image image;
    Measure(state, kBytes - size_t{kHeight} * 8,
            [&] { DIFillColor32Ex(image.handle(), kColour, 1, 0, kWidth - 2, kHeight); });
}

void BM_Memcpy(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] { std::memcpy(dst.bits(), src.bits(), kBytes); });
}

void BM_BltImage(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] { BltImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0); });
}

// Offset by one pixel on each axis: one block copy per row.
void BM_BltImageOffset(benchmark::State& state) {
    Image dst, src;
    Measure(state, size_t{kWidth - 1} * (kHeight - 1) * 4,
            [&] { BltImage(dst.image(), src.image(), 1, 1, -1, -1, 0, 0); });
}

// The rule of AlphaBlend at 100 percent as a plain loop over the bytes.
void BM_ReferenceAlphaBlend(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] {
        uint8_t* d = dst.bits();
        const uint8_t* s = src.bits();
        for (size_t i = 0; i < kBytes; i += 4) {
            const int k = s[i + 3];
            for (int c = 0; c < 3; ++c) d[i + c] = static_cast<uint8_t>((s[i + c] * k + d[i + c] * (255 - k)) / 255);
        }
    });
}

void BM_AlphaBlend(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] { AlphaBlend(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 100); });
}

// The rule of MergeImage at 100 and 100 percent as a plain loop, every pixel afresh.
void BM_ReferenceMerge(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] {
        uint8_t* d = dst.bits();
        const uint8_t* s = src.bits();
        for (size_t i = 0; i < kBytes; i += 4) {
            const int kS = s[i + 3], kD = d[i + 3];
            const int p = kS * kD / 255, total = kS + kD - p, wD = kD - p;
            if (total == 0) {
                std::memset(d + i, 0, 4);
                continue;
            }
            for (int c = 0; c < 3; ++c) d[i + c] = static_cast<uint8_t>((s[i + c] * kS + d[i + c] * wD) / total);
            d[i + 3] = static_cast<uint8_t>(kS + (255 - kS) * kD / 255);
        }
    });
}

// Alphas that differ at every pixel: the worst case of the merge.
void BM_MergeImage(benchmark::State& state) {
    Image dst, src;
    Measure(state, kBytes, [&] { MergeImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 100, 100); });
}

// Opaque pictures, as the drop shadow and the mask merge them.
void BM_MergeImageOpaque(benchmark::State& state) {
    Image dst(true), src(true);
    Measure(state, kBytes, [&] { MergeImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 100, 100); });
}

#ifdef RASTRELLE_HAVE_OPENCV
// AlphaBlend at 100 percent in OpenCV's primitives, the same arithmetic on the same bytes: each
// colour byte (s * a + d * (255 - a)) / 255 truncated, a the source alpha, and the destination
// alpha kept (its weights are 0 and 255). The truncation is a rounding of (sum - 127) / 255,
// which no tie can reach. Every work matrix is made before the loop.
class OpenCvAlphaBlend {
public:
    OpenCvAlphaBlend(const Image& dst, const Image& src)
        : d_(AsMat(dst.handle())), s_(AsMat(src.handle())), weight_(kHeight, kWidth, CV_8UC4),
          rest_(kHeight, kWidth, CV_8UC4), fromS_(kHeight, kWidth, CV_16UC4), fromD_(kHeight, kWidth, CV_16UC4),
          zero_(kHeight, kWidth, CV_8UC1, cv::Scalar(0)) {}

    void Run() {
        const cv::Mat from[] = {s_, zero_};
        const int pairs[] = {3, 0, 3, 1, 3, 2, 4, 3};  // the source alpha into bytes 0 to 2, 0 into byte 3
        cv::mixChannels(from, 2, &weight_, 1, pairs, 4);
        cv::bitwise_not(weight_, rest_);
        cv::multiply(s_, weight_, fromS_, 1, CV_16U);
        cv::multiply(d_, rest_, fromD_, 1, CV_16U);
        cv::add(fromS_, fromD_, fromS_);
        cv::subtract(fromS_, cv::Scalar::all(127), fromS_);
        fromS_.convertTo(d_, CV_8U, 1.0 / 255);
    }

private:
    cv::Mat d_, s_, weight_, rest_, fromS_, fromD_, zero_;
};

void BM_OpenCvAlphaBlend(benchmark::State& state) {
    cv::setNumThreads(1);
    Image dst, src;
    {
        Image ours, theirs;  // alike, as every Image is
        AlphaBlend(ours.image(), src.image(), 0, 0, -1, -1, 0, 0, 100);
        OpenCvAlphaBlend(theirs, src).Run();
        if (std::memcmp(ours.bits(), theirs.bits(), kBytes) != 0) state.SkipWithError("not AlphaBlend's bytes");
    }
    OpenCvAlphaBlend blend(dst, src);
    Measure(state, kBytes, [&] { blend.Run(); });
}
BENCHMARK(BM_OpenCvAlphaBlend)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK(BM_Memset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColor32Ex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColor32ExInner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BltImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BltImageOffset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceAlphaBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeImageOpaque)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
