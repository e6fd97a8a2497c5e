// Fills, blits and the alpha blends on a 3840 x 2160 image, against the physical limits
// (memset and memcpy over the same bytes) and a plain blend loop (and OpenCV's weighted sum
// where it is found).
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr size_t kBytes = size_t{kWidth} * kHeight * 4;

class Image {
public:
    Image() : handle_(DICreate()) {
        DISetContent(handle_, kWidth, kHeight, 32);
        uint8_t* bits = DIGetBits(handle_);
        for (size_t i = 0; i < kBytes; ++i) bits[i] = static_cast<uint8_t>(i * 131 >> 3);
    }
    ~Image() { DIDestroy(handle_); }
    void* handle() const { return handle_; }
    DibImage* image() const { return static_cast<DibImage*>(handle_); }
    uint8_t* bits() const { return DIGetBits(handle_); }

private:
    void* handle_;
};

void SetBytes(benchmark::State& state, size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerIteration));
}

void BM_Memset(benchmark::State& state) {
    Image image;
    for (auto _ : state) {
        std::memset(image.bits(), 0x5A, kBytes);
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

void BM_FillColor32Ex(benchmark::State& state) {
    Image image;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DIFillColor32Ex(image.handle(), 0x80FF4020u, 0, 0, -1, -1));
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

// A rectangle one pixel narrower than the image on each side: rows are filled one by one.
void BM_FillColor32ExInner(benchmark::State& state) {
    Image image;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DIFillColor32Ex(image.handle(), 0x80FF4020u, 1, 0, kWidth - 2, kHeight));
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes - size_t{kHeight} * 8);
}

void BM_Memcpy(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        std::memcpy(dst.bits(), src.bits(), kBytes);
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

void BM_BltImage(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BltImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0));
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

// Offset by one pixel on each axis: one block copy per row.
void BM_BltImageOffset(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BltImage(dst.image(), src.image(), 1, 1, -1, -1, 0, 0));
        benchmark::ClobberMemory();
    }
    SetBytes(state, size_t{kWidth - 1} * (kHeight - 1) * 4);
}

// The per-pixel rule of AlphaBlend at 100 percent, written as a plain loop over the bytes.
void BM_ReferenceAlphaBlend(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        uint8_t* d = dst.bits();
        const uint8_t* s = src.bits();
        for (size_t i = 0; i < kBytes; i += 4) {
            const int k = s[i + 3];
            for (int c = 0; c < 3; ++c) d[i + c] = static_cast<uint8_t>((s[i + c] * k + d[i + c] * (255 - k)) / 255);
        }
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

void BM_AlphaBlend(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AlphaBlend(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 100));
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

void BM_MergeImage(benchmark::State& state) {
    Image dst, src;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MergeImage(dst.image(), src.image(), 0, 0, -1, -1, 0, 0, 100, 100));
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}

#ifdef RASTRELLE_HAVE_OPENCV
// A constant-weight blend of the same bytes: what a vectorised library reaches for a simpler rule.
void BM_OpenCvAddWeighted(benchmark::State& state) {
    Image dst, src;
    cv::Mat d(kHeight, kWidth, CV_8UC4, dst.bits());
    cv::Mat s(kHeight, kWidth, CV_8UC4, src.bits());
    for (auto _ : state) {
        cv::addWeighted(s, 0.5, d, 0.5, 0.0, d);
        benchmark::ClobberMemory();
    }
    SetBytes(state, kBytes);
}
BENCHMARK(BM_OpenCvAddWeighted)->Unit(benchmark::kMillisecond);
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
BENCHMARK(BM_MergeImage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
