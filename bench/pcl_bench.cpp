// The pixel-processing library on a 1920 x 1080 32-bit picture made through the handles, one
// thread: the box blurs, the drop shadow and the emboss beside the OpenCV filters nearest to
// them; the recursive Gaussian, the motion blur and the median beside theirs; the point, mirror,
// quarter-turn and mosaic effects through the per-pixel driver beside the OpenCV operations
// doing the same work.
#include <rastrelle/handles.h>
#include <rastrelle/image_filter.h>
#include <rastrelle/image_filter_param.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_image.h>
#include <rastrelle/pcl_neighbourhood_effects.h>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "handle_mat.h"
#endif

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// ---- Box blurs, drop shadow and emboss -------------------------------------------------
//
// Pictures are made through the handles, as a host makes them. In-place operations get the
// picture back before every iteration, outside the timing.

// A busy, deterministic 32-bit picture made through the handles.
DibImage* HandlePicture() {
    static DibImage* image = [] {
        auto* made = static_cast<DibImage*>(DICreate());
        DISetContent(made, kWidth, kHeight, 32);
        uint8_t* bits = DIGetBits(made);
        uint32_t state = 97531;
        for (int i = 0; i < DIGetPitch(made) * kHeight; ++i) {
            state = state * 1664525u + 1013904223u;
            bits[i] = static_cast<uint8_t>(state >> 24);
        }
        return made;
    }();
    return image;
}

// A handle image of the picture's geometry that in-place operations work on.
DibImage* WorkImage() {
    static DibImage* image = [] {
        auto* made = static_cast<DibImage*>(DICreate());
        DICopyImage(made, HandlePicture());
        return made;
    }();
    return image;
}

void RestorePicture(benchmark::State& state, DibImage* work) {
    state.PauseTiming();
    std::memcpy(DIGetBits(work), DIGetBits(HandlePicture()), size_t(DIGetPitch(work)) * kHeight);
    state.ResumeTiming();
}

FCObjImage& AsObj(DibImage* image) { return *reinterpret_cast<FCObjImage*>(image); }

// A request to the filter dispatch.
IMAGE_FILTER_PARAM Request(int id, int value, int param1) {
    IMAGE_FILTER_PARAM param{};
    param.nFilterID = id;
    param.nValue = value;
    param.nParam1 = param1;
    return param;
}

void BoxSizes(benchmark::internal::Benchmark* b) {
    for (int n : {3, 5, 9, 17, 33}) b->Arg(n);
}

void ImgBlurBox(benchmark::State& state) {
    DibImage* work = WorkImage();
    for (auto _ : state) {
        RestorePicture(state, work);
        ImgBlur_Box(AsObj(work), int(state.range(0)), 0, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ImgBlurBox)->Apply(BoxSizes)->Unit(benchmark::kMillisecond);

void ImgBlurBoxCopyEdge(benchmark::State& state) {
    DibImage* work = WorkImage();
    for (auto _ : state) {
        RestorePicture(state, work);
        ImgBlur_Box(AsObj(work), int(state.range(0)), 1, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ImgBlurBoxCopyEdge)->Arg(9)->Unit(benchmark::kMillisecond);

// The dispatch's GaussBlur (a box blur) into a destination made outside the loop.
void DispatchBoxBlur(benchmark::State& state) {
    auto* dst = static_cast<DibImage*>(DICreate());
    IMAGE_FILTER_PARAM param = Request(FILTER_GAUSSBLUR, int(state.range(0)), 0);
    ImageFitler(dst, HandlePicture(), &param, nullptr);
    for (auto _ : state) {
        ImageFitler(dst, HandlePicture(), &param, nullptr);
        benchmark::ClobberMemory();
    }
    DIDestroy(dst);
}
BENCHMARK(DispatchBoxBlur)->Apply(BoxSizes)->Unit(benchmark::kMillisecond);

constexpr int kShadowSize = 9;

// The dispatch's drop shadow of side 9, 60 percent, offset (5, 5), into a 32-bit destination
// made outside the loop.
void DispatchDropShadow(benchmark::State& state) {
    auto* dst = static_cast<DibImage*>(DICreate());
    DISetContent(dst, kWidth, kHeight, 32);
    IMAGE_FILTER_PARAM param = Request(FILTER_SHADOW, 60, 0x203040);
    param.nParam2 = kShadowSize;
    param.nParam3 = 5;
    param.nParam4 = 5;
    ImageFitler(dst, HandlePicture(), &param, nullptr);
    for (auto _ : state) {
        ImageFitler(dst, HandlePicture(), &param, nullptr);
        benchmark::ClobberMemory();
    }
    DIDestroy(dst);
}
BENCHMARK(DispatchDropShadow)->Unit(benchmark::kMillisecond);

constexpr int kEmbossLevel = 3;

void Emboss(benchmark::State& state) {
    DibImage* work = WorkImage();
    FCPixelEmboss effect(kEmbossLevel);
    for (auto _ : state) {
        RestorePicture(state, work);
        SinglePixelProcessProc(work, effect, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Emboss)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
// The deviation of a box of side n: sqrt((n * n - 1) / 12).
double BoxSigma(int n) { return std::sqrt((double(n) * n - 1) / 12.0); }

void OpenCvBlur(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const int n = int(state.range(0));
    for (auto _ : state) {
        cv::blur(src, dst, cv::Size(n, n));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvBlur)->Apply(BoxSizes)->Unit(benchmark::kMillisecond);

// The Gaussian of the box's deviation, its kernel sized by OpenCV.
void OpenCvGaussianOfBox(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const double sigma = BoxSigma(int(state.range(0)));
    for (auto _ : state) {
        cv::GaussianBlur(src, dst, cv::Size(0, 0), sigma);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvGaussianOfBox)->Arg(9)->Arg(33)->Unit(benchmark::kMillisecond);

// The peer of the drop shadow: the alpha plane blurred with the Gaussian of the box's
// deviation, then the picture blended over the shadow colour by its own alpha.
void OpenCvAlphaGaussianAndBlend(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    const double sigma = BoxSigma(kShadowSize);
    cv::Mat alpha(src.size(), CV_8UC1), blurred(src.size(), CV_8UC1);
    cv::Mat weight(src.size(), CV_32FC1), rest(src.size(), CV_32FC1);
    const cv::Mat shadow(src.size(), CV_8UC4, cv::Scalar(0x40, 0x30, 0x20, 0));
    cv::Mat dst(src.size(), src.type());
    for (auto _ : state) {
        cv::extractChannel(src, alpha, 3);
        cv::GaussianBlur(alpha, blurred, cv::Size(0, 0), sigma);
        alpha.convertTo(weight, CV_32F, 1.0 / 255);
        cv::subtract(1.0, weight, rest);
        cv::blendLinear(src, shadow, weight, rest, dst);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvAlphaGaussianAndBlend)->Unit(benchmark::kMillisecond);

// The emboss as a 2-tap kernel (level, -level) with 128 added, channel by channel.
void OpenCvEmbossFilter2D(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const cv::Mat kernel = (cv::Mat_<float>(1, 2) << float(kEmbossLevel), float(-kEmbossLevel));
    for (auto _ : state) {
        cv::filter2D(src, dst, -1, kernel, cv::Point(0, 0), 128);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvEmbossFilter2D)->Unit(benchmark::kMillisecond);
#endif

// ---- Recursive Gaussian, motion blur and median --------------------------------------------
//
// The destinations are made outside the loop; the median works in place on the work image.

void IirRadii(benchmark::internal::Benchmark* b) { b->Arg(5)->Arg(20); }

constexpr int kShortMotion = 15;
// Below the length at which cv::filter2D turns to a Fourier transform.
constexpr int kLongMotion = 63;

void MotionLengths(benchmark::internal::Benchmark* b) { b->Arg(kShortMotion)->Arg(kLongMotion); }

void MedianSides(benchmark::internal::Benchmark* b) { b->Arg(3)->Arg(5); }

void GaussIIR(benchmark::State& state) {
    DibImage* dst = WorkImage();
    for (auto _ : state) {
        GaussIIRBlurImage(AsObj(dst), AsObj(HandlePicture()), int(state.range(0)), nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GaussIIR)->Apply(IirRadii)->Unit(benchmark::kMillisecond);

// The dispatch's motion blur through its own entry point, rightwards.
void MotionBlurRight(benchmark::State& state) {
    DibImage* dst = WorkImage();
    IMAGE_FILTER_PARAM param = Request(FILTER_MOTIONBLUR, int(state.range(0)), 0);
    for (auto _ : state) {
        MotionBlur(dst, HandlePicture(), &param, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MotionBlurRight)->Apply(MotionLengths)->Unit(benchmark::kMillisecond);

void MedianFilter(benchmark::State& state) {
    DibImage* work = WorkImage();
    FCPixelMedianFilter effect(int(state.range(0)));
    for (auto _ : state) {
        RestorePicture(state, work);
        SinglePixelProcessProc(work, effect, nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MedianFilter)->Apply(MedianSides)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
// The recursive Gaussian's deviation: the Gaussian falls to 1/255 at radius + 1.
double IirSigma(int radius) {
    const double reach = radius + 1;
    return std::sqrt(-(reach * reach) / (2 * std::log(1.0 / 255)));
}

// Along rows only, as ours, with the kernel reaching radius + 1 on each side.
void OpenCvGaussianRows(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const int radius = int(state.range(0));
    const cv::Size reach(2 * (radius + 1) + 1, 1);
    const double sigma = IirSigma(radius);
    for (auto _ : state) {
        cv::GaussianBlur(src, dst, reach, sigma, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvGaussianRows)->Apply(IirRadii)->Unit(benchmark::kMillisecond);

// The pixel and the n - 1 to its right, each weighing 1 / n.
void OpenCvLineFilter(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const int n = int(state.range(0));
    const cv::Mat kernel(1, n, CV_32F, cv::Scalar(1.0 / n));
    for (auto _ : state) {
        cv::filter2D(src, dst, -1, kernel, cv::Point(0, 0), 0, cv::BORDER_REPLICATE);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvLineFilter)->Apply(MotionLengths)->Unit(benchmark::kMillisecond);

void OpenCvMedian(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    for (auto _ : state) {
        cv::medianBlur(src, dst, int(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(OpenCvMedian)->Apply(MedianSides)->Unit(benchmark::kMillisecond);
#endif

// ---- First calls of a process ------------------------------------------------------------
//
// A fresh process per iteration (this program, started again with --first-call=NAME) makes
// the picture and the destination, then times one call: the first of its process, with the
// allocator as a host would find it. Only that call's time is counted.

constexpr char kFirstCallFlag[] = "--first-call=";

// The first calls, each preparing its images outside the time and returning the call.
std::map<std::string, std::function<std::function<void()>()>> FirstCalls() {
    return {
        {"ImgBlurBox9",
         [] {
             DibImage* work = WorkImage();
             return std::function<void()>([work] { ImgBlur_Box(AsObj(work), 9, 0, nullptr); });
         }},
        {"DispatchBoxBlur9",
         [] {
             auto* dst = static_cast<DibImage*>(DICreate());
             DISetContent(dst, kWidth, kHeight, 32);
             HandlePicture();
             return std::function<void()>([dst] {
                 IMAGE_FILTER_PARAM param = Request(FILTER_GAUSSBLUR, 9, 0);
                 ImageFitler(dst, HandlePicture(), &param, nullptr);
             });
         }},
#ifdef RASTRELLE_HAVE_OPENCV
        {"OpenCvBlur9",
         [] {
             cv::setNumThreads(1);
             static cv::Mat src = AsMat(HandlePicture());
             static cv::Mat dst(src.size(), src.type());
             return std::function<void()>([] { cv::blur(src, dst, cv::Size(9, 9)); });
         }},
#endif
    };
}

// In the child: prepares, times the one call, and writes its nanoseconds to standard output.
int RunFirstCall(const std::string& name) {
    const auto calls = FirstCalls();
    const auto found = calls.find(name);
    if (found == calls.end()) return 2;
    const std::function<void()> call = found->second();
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(elapsed).count()));
    return 0;
}

// Seconds of the first call in a new process, or a negative value when it could not be run.
double FirstCallSeconds(const std::string& name) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string flag = kFirstCallFlag + name;
    char self[] = "/proc/self/exe";
    char* argv[] = {self, flag.data(), nullptr};
    pid_t child;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64] = {};
    const ssize_t got = spawned == 0 ? read(out[0], text, sizeof text - 1) : -1;
    close(out[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atof(text) * 1e-9;
}

void FirstCall(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
        const double seconds = FirstCallSeconds(name);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

[[maybe_unused]] const bool kFirstCallsRegistered = [] {
    for (const auto& [name, prepare] : FirstCalls())
        benchmark::RegisterBenchmark(("FirstCall/" + name).c_str(), FirstCall, name)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// ---- Point, mirror, quarter-turn and mosaic effects through the driver ------------------
//
// The effects run in place on a handle image, as a host runs them. The OpenCV peers do the
// same work on the same buffer where they can work in place, and into a destination made
// outside the loop where they cannot.

constexpr int kThresholdLevel = 128;
constexpr int kUnchangedPercent = 100;
constexpr int kHuePercent = 90;
constexpr int kSaturationPercent = 120;
constexpr int kAlphaValue = 200;
constexpr int kBrightnessChange = 20;
constexpr int kContrastChange = 30;
constexpr int kBrightnessPercent = kUnchangedPercent + kBrightnessChange;
constexpr int kContrastPercent = kUnchangedPercent + kContrastChange;
constexpr int kGamma = 2;
constexpr int kSmallMosaic = 8;
constexpr int kLargeMosaic = 20;

template <typename Effect, typename... Args>
std::unique_ptr<FCSinglePixelProcessBase> Make(Args... args) {
    return std::make_unique<Effect>(args...);
}

// The effect run in place on the work image.
void Driver(benchmark::State& state, bool restore, std::unique_ptr<FCSinglePixelProcessBase> effect) {
    DibImage* work = WorkImage();
    for (auto _ : state) {
        if (restore) RestorePicture(state, work);
        SinglePixelProcessProc(work, *effect, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// The mirrors, the invert, the alpha value and the tables do the same work whatever the
// pixels are, so they run on what the last iteration left; the others get the picture back.
BENCHMARK_CAPTURE(Driver, Flip, false, Make<FCPixelFlip>())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, FlipHorz, false, Make<FCPixelFlipHorz>())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Mirror, false, Make<FCPixelMirror>())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Invert, false, Make<FCPixelInvert>())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Threshold, true, Make<FCPixelThreshold>(kThresholdLevel))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Grayscale, true, Make<FCPixelGrayscale>())->Unit(benchmark::kMillisecond);
// The saturation alone, and with the hue.
BENCHMARK_CAPTURE(Driver, Saturation, true, Make<FCPixelHueSaturation>(kUnchangedPercent, kSaturationPercent))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, HueSaturation, true, Make<FCPixelHueSaturation>(kHuePercent, kSaturationPercent))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, SetAlphaValue, false, Make<FCPixelSetAlphaValue>(kAlphaValue))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Brightness, false, Make<FCPixelBrightness>(kBrightnessPercent, CHANNEL_RGB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Contrast, false, Make<FCPixelContrast>(kContrastPercent, CHANNEL_RGB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Gamma, false, Make<FCPixelGamma>(double(kGamma), CHANNEL_RGB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Mosaic8, true, Make<FCPixelMosaic>(kSmallMosaic))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Driver, Mosaic20, true, Make<FCPixelMosaic>(kLargeMosaic))->Unit(benchmark::kMillisecond);

// A quarter turn gives the image new geometry, so it turns an image of its own, with one new
// processor per call as the filter dispatch makes them.
template <typename Turn>
void DriverQuarterTurn(benchmark::State& state) {
    auto* work = static_cast<DibImage*>(DICreate());
    DICopyImage(work, HandlePicture());
    for (auto _ : state) {
        Turn effect;
        SinglePixelProcessProc(work, effect, nullptr);
        benchmark::ClobberMemory();
    }
    DIDestroy(work);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_TEMPLATE(DriverQuarterTurn, FCPixelRotate90)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DriverQuarterTurn, FCPixelRotate270)->Unit(benchmark::kMillisecond);

// The peer of the driver with a trivial effect: a plain loop over the rows and pixels.
void PlainLoopSetAlpha(benchmark::State& state) {
    DibImage* work = WorkImage();
    const int pitch = DIGetPitch(work);
    for (auto _ : state) {
        uint8_t* bits = DIGetBits(work);
        for (int y = 0; y < kHeight; ++y) {
            uint8_t* pixel = bits + size_t(y) * pitch;
            for (int x = 0; x < kWidth; ++x) pixel[4 * x + 3] = kAlphaValue;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(PlainLoopSetAlpha)->Unit(benchmark::kMillisecond);

// The dispatch copies the picture into a destination made outside the loop, then maps it.
void DispatchLut(benchmark::State& state, IMAGE_FILTER_PARAM param) {
    auto* dst = static_cast<DibImage*>(DICreate());
    ImageFitler(dst, HandlePicture(), &param, nullptr);
    for (auto _ : state) {
        ImageFitler(dst, HandlePicture(), &param, nullptr);
        benchmark::ClobberMemory();
    }
    DIDestroy(dst);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(DispatchLut, Brightness, Request(FILTER_BRIGHTNESS, 0, kBrightnessChange))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DispatchLut, Contrast, Request(FILTER_CONTRAST, 0, kContrastChange))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DispatchLut, Gamma, Request(FILTER_GAMMA, kGamma, 0))->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
void OpenCvFlip(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::Mat work = AsMat(WorkImage());
    const int axis = int(state.range(0));
    for (auto _ : state) {
        cv::flip(work, work, axis);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// 0: upside down (the peer of FCPixelFlip); 1: left-right (FCPixelFlipHorz, FCPixelMirror).
BENCHMARK(OpenCvFlip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void OpenCvRotate(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(kWidth, kHeight, CV_8UC4);
    const auto turn = cv::RotateFlags(state.range(0));
    for (auto _ : state) {
        cv::rotate(src, dst, turn);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(OpenCvRotate)
    ->Arg(cv::ROTATE_90_CLOCKWISE)
    ->Arg(cv::ROTATE_90_COUNTERCLOCKWISE)
    ->Unit(benchmark::kMillisecond);

void OpenCvBitwiseNot(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::Mat work = AsMat(WorkImage());
    for (auto _ : state) {
        cv::bitwise_not(work, work);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(OpenCvBitwiseNot)->Unit(benchmark::kMillisecond);

// In place, as the effects work: the grey level into a plane, then back into every byte of the
// picture (OpenCV's fast way back sets alpha to 255 where the effects keep it).
void OpenCvGrey(benchmark::State& state) {
    cv::setNumThreads(1);
    cv::Mat work = AsMat(WorkImage());
    cv::Mat grey(work.size(), CV_8UC1);
    const bool threshold = state.range(0) != 0;
    for (auto _ : state) {
        cv::cvtColor(work, grey, cv::COLOR_BGRA2GRAY);
        if (threshold) cv::threshold(grey, grey, kThresholdLevel, 255, cv::THRESH_BINARY);
        cv::cvtColor(grey, work, cv::COLOR_GRAY2BGRA);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// 0: grey (the peer of FCPixelGrayscale); 1: grey, then the threshold (FCPixelThreshold).
BENCHMARK(OpenCvGrey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void OpenCvHlsRoundTrip(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat hls(src.size(), CV_8UC3), dst(src.size(), CV_8UC4);
    for (auto _ : state) {
        cv::cvtColor(src, hls, cv::COLOR_BGR2HLS);
        cv::cvtColor(hls, dst, cv::COLOR_HLS2BGR, 4);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(OpenCvHlsRoundTrip)->Unit(benchmark::kMillisecond);

// The tables the lookup-table effects build.
uint8_t BrightnessEntry(int i) {
    const int p = i * kBrightnessPercent;
    return uint8_t(p >= 25600 ? 255 : p / 100);
}
uint8_t ContrastEntry(int i) {
    const int v = 128 + (i - 128) * kContrastPercent / 100;
    return uint8_t(v >= 255 ? 255 : v <= 0 ? 0 : v);
}
uint8_t GammaEntry(int i) {
    const double exponent = 1.0 / kGamma;
    const int v = int(std::pow(double(i), exponent) / (std::pow(255.0, exponent) / 255.0));
    return uint8_t(v >= 255 ? 255 : v <= 0 ? 0 : v);
}

// Colour channels through the effect's table, alpha through the identity.
cv::Mat LutTable(uint8_t (*entry)(int)) {
    cv::Mat table(1, 256, CV_8UC4);
    for (int i = 0; i < 256; ++i) table.at<cv::Vec4b>(0, i) = cv::Vec4b(entry(i), entry(i), entry(i), uint8_t(i));
    return table;
}

void OpenCvLutInPlace(benchmark::State& state, uint8_t (*entry)(int)) {
    cv::setNumThreads(1);
    cv::Mat work = AsMat(WorkImage());
    const cv::Mat table = LutTable(entry);
    for (auto _ : state) {
        cv::LUT(work, table, work);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(OpenCvLutInPlace, Brightness, BrightnessEntry)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCvLutInPlace, Contrast, ContrastEntry)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCvLutInPlace, Gamma, GammaEntry)->Unit(benchmark::kMillisecond);

void OpenCvLutInto(benchmark::State& state, uint8_t (*entry)(int)) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    cv::Mat dst(src.size(), src.type());
    const cv::Mat table = LutTable(entry);
    for (auto _ : state) {
        cv::LUT(src, table, dst);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK_CAPTURE(OpenCvLutInto, Brightness, BrightnessEntry)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCvLutInto, Contrast, ContrastEntry)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenCvLutInto, Gamma, GammaEntry)->Unit(benchmark::kMillisecond);

void MosaicBlocks(benchmark::internal::Benchmark* b) { b->Arg(kSmallMosaic)->Arg(kLargeMosaic); }

// The mosaic as an area-averaging reduction by the block followed by a nearest enlargement.
void OpenCvAreaDownNearestUp(benchmark::State& state) {
    cv::setNumThreads(1);
    const cv::Mat src = AsMat(HandlePicture());
    const int block = int(state.range(0));
    cv::Mat small((kHeight + block - 1) / block, (kWidth + block - 1) / block, CV_8UC4);
    cv::Mat dst(src.size(), src.type());
    for (auto _ : state) {
        cv::resize(src, small, small.size(), 0, 0, cv::INTER_AREA);
        cv::resize(small, dst, dst.size(), 0, 0, cv::INTER_NEAREST);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(OpenCvAreaDownNearestUp)->Apply(MosaicBlocks)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], kFirstCallFlag, sizeof kFirstCallFlag - 1) == 0)
        return RunFirstCall(argv[1] + sizeof kFirstCallFlag - 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
