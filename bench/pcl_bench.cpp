// The per-pixel driver with point effects on a 1920 x 1080 32-bit picture: a lookup-table
// effect (brightness) beside OpenCV's cv::LUT on the same buffer, and the hue and saturation
// effect, whose every pixel goes through HLS and back. One thread.
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_image.h>

#include <benchmark/benchmark.h>

#include <cstdint>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A busy, deterministic picture.
FCObjImage& Picture() {
    static FCObjImage image = [] {
        FCObjImage made;
        made.Create(kWidth, kHeight, 32);
        uint32_t state = 12345;
        for (uint32_t i = 0; i < made.m_pInfo->biSizeImage; ++i) {
            state = state * 1664525u + 1013904223u;
            made.m_pBits[i] = static_cast<uint8_t>(state >> 24);
        }
        return made;
    }();
    return image;
}

void Brightness(benchmark::State& state) {
    FCObjImage& image = Picture();
    FCPixelBrightness effect(120, CHANNEL_RGB);
    for (auto _ : state) {
        SinglePixelProcessProc(&image, effect, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(Brightness)->Unit(benchmark::kMillisecond);

void HueSaturation(benchmark::State& state) {
    FCObjImage& image = Picture();
    FCPixelHueSaturation effect(100, 110);
    for (auto _ : state) {
        SinglePixelProcessProc(&image, effect, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(HueSaturation)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
void OpenCvLut(benchmark::State& state) {
    cv::setNumThreads(1);
    FCObjImage& image = Picture();
    cv::Mat pixels(kHeight, kWidth, CV_8UC4, image.m_pBits, image.GetPitch());
    cv::Mat table(1, 256, CV_8UC4);
    for (int i = 0; i < 256; ++i) {
        const int v = i * 120 >= 25600 ? 255 : i * 120 / 100;
        table.at<cv::Vec4b>(0, i) = cv::Vec4b(uint8_t(v), uint8_t(v), uint8_t(v), uint8_t(i));
    }
    for (auto _ : state) {
        cv::LUT(pixels, table, pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(OpenCvLut)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
