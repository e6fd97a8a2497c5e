// The warps and colour conversions on 32-bit images beside the OpenCV calls that do the same job,
// one thread: ImageGeometry (30 degrees about the centre), ImageWarpAffineQuad and
// ImageWarpPerspectQuad at 3840 x 2160 and 1280 x 720 beside cv::warpAffine and cv::warpPerspective
// with the same maps; every colour conversion at the same sizes beside cv::cvtColor; gamma for scale.
#include <rastrelle/accel_color.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/handles.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#ifdef RASTRELLE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "handle_mat.h"
#endif

namespace {

// Without row padding in a 32-bit image, byte i lies at column i / 4 % width of row i / (4 *
// width), so each byte is column plus row plus noise of 0 to 15 from the generator's top four
// bits, cut to 8 bits. At width 1280, byte 5124 is column 1 of row 1: 2 plus noise. The seed is
// fixed, so each call with the same size gives the same picture.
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

// Plain handles without a destructor: copying a Pair copies no pixels and dropping one frees none.
struct Pair {
    void* source;
    void* destination;
};

// The warps' (and gamma's) images: a source and a destination of one size, the benchmark's
// argument 0 for 3840 x 2160 and 1 for 1280 x 720.
constexpr int kWarpSizes[2][2] = {{3840, 2160}, {1280, 720}};
// The first call builds the images of both sizes, whichever is asked for, so call it before the
// timed loop. Handgrips on the order of runs: the warps, gamma and the OpenCV peers all write the
// same destination and must leave the source alone. size indexes the array and has to be 0 or 1.
const Pair& WarpImages(int size) {
    static const std::array<Pair, 2> pairs{
        Pair{MakePicture(kWarpSizes[0][0], kWarpSizes[0][1]), MakePicture(kWarpSizes[0][0], kWarpSizes[0][1])},
        Pair{MakePicture(kWarpSizes[1][0], kWarpSizes[1][1]), MakePicture(kWarpSizes[1][0], kWarpSizes[1][1])}};
    return pairs[size];
}
// The arguments are indexes, not pixels: a further Arg needs its own row in kWarpSizes and its own
// Pair in WarpImages.
void WarpSizes(benchmark::internal::Benchmark* b) { b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond); }

constexpr double kAngle = 30.0;

// A quadrilateral inside a destination of the size, its top edge narrower than its bottom edge.
struct Quad {
    double corners[4][2];
    // One factor, taken from the widths, serves both axes because both sizes are 16:9: 3840 / 1280
    // and 2160 / 720 are both 3, so corner (1000, 700) becomes (3000, 2100). A size of another
    // shape would need a factor for each axis.
    explicit Quad(int size) {
        constexpr double kOn1280[4][2] = {{40, 30}, {1240, 10}, {1000, 700}, {300, 650}};
        const double scale = kWarpSizes[size][0] / 1280.0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) corners[i][j] = kOn1280[i][j] * scale;
    }
};

// GeometryMatrix is the peer of exactly this call, a turn by kAngle about the centre with no scale
// or shift in it; change an argument here and the matrix has to follow.
void BM_ImageGeometry(benchmark::State& state) {
    const Pair& p = WarpImages(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ImageGeometry(p.destination, p.source, kAngle, 0, 0, 1, 1));
}
// The quadrilateral is worked out before the loop, so only the warp is timed.
// BM_OpenCV_WarpAffineQuad gets the same corners through QuadPoints.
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
// Registered without WarpSizes, so there is no range(0) to read: the size is fixed at index 1,
// 1280 x 720.
void BM_GammaCorrect(benchmark::State& state) {
    const Pair& p = WarpImages(1);
    for (auto _ : state) benchmark::DoNotOptimize(GammaCorrect(p.destination, p.source));
}
BENCHMARK(BM_ImageGeometry)->Apply(WarpSizes);
BENCHMARK(BM_ImageWarpAffineQuad)->Apply(WarpSizes);
BENCHMARK(BM_ImageWarpPerspectQuad)->Apply(WarpSizes);
BENCHMARK(BM_GammaCorrect)->Unit(benchmark::kMillisecond);

#ifdef RASTRELLE_HAVE_OPENCV
// The same maps: ImageGeometry's matrix as it builds it, the quadrilateral warps' from the source's
// corners (bottom-left, bottom-right, top-right, top-left in storage order) onto the quadrilateral.
cv::Mat GeometryMatrix(int width, int height) {
    // sin and cos take radians. Pi is cut to ten decimals to keep to the matrix being mirrored.
    const double theta = kAngle * 3.1415926535 / 180.0;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const double cx = width >> 1, cy = height >> 1;
    // The last column is what keeps the centre in place: putting (cx, cy) through either row
    // cancels all but cx or cy. For 1280 x 720 the centre is (640, 360) and the shifts are about
    // 640 - 180 - 554.3 = -94.3 and 360 + 320 - 311.8 = 368.2. The matrix maps source to
    // destination, the direction warpAffine expects without WARP_INVERSE_MAP.
    return (cv::Mat_<double>(2, 3) << cs, sn, cx - cy * sn - cx * cs, -sn, cs, cy + cx * sn - cy * cs);
}
struct QuadPoints {
    cv::Point2f from[4], to[4];
    // from[i] and to[i] are matched by index, so both lists must keep the same corner order. The
    // corners sit at w and h, not at w - 1 and h - 1.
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

// m is 2 x 3 for the affine call and 3 x 3 for the perspective one, and the flag must agree with
// it. BORDER_TRANSPARENT leaves destination pixels alone where the map falls outside the source,
// so they keep what an earlier run wrote there.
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
// getAffineTransform reads only the first three pairs, as three points fix an affine map. The
// fourth source corner then lands where the parallelogram closes, at (40 + 1000 - 1240, 30 + 700 -
// 10) = (-200, 720) for 1280 x 720, not at the quadrilateral's (300, 650).
void BM_OpenCV_WarpAffineQuad(benchmark::State& state) {
    const QuadPoints points(static_cast<int>(state.range(0)));
    OpenCvWarp(state, cv::getAffineTransform(points.from, points.to), false);
}
// All four pairs count here, so each source corner lands on its corner of the quadrilateral.
void BM_OpenCV_WarpPerspective(benchmark::State& state) {
    const QuadPoints points(static_cast<int>(state.range(0)));
    OpenCvWarp(state, cv::getPerspectiveTransform(points.from, points.to), true);
}
BENCHMARK(BM_OpenCV_WarpAffine)->Apply(WarpSizes);
BENCHMARK(BM_OpenCV_WarpAffineQuad)->Apply(WarpSizes);
BENCHMARK(BM_OpenCV_WarpPerspective)->Apply(WarpSizes);
#endif

// Colour conversions. Arguments: width, height and, for HSV and HLS, the picture (0 coloured,
// 1 near grey). Every input and destination is made once per size, outside the timed loops.

enum Picture { kColoured, kNearGrey, kPictures };

// Coloured: the hue turns across the frame and the saturation falls down it. Near grey: a grey
// ramp whose three colour bytes differ at random by at most 3, so the largest of them changes from
// pixel to pixel.
void* MakeColourPicture(int width, int height, Picture picture) {
    void* image = DICreate();
    DISetContent(image, width, height, 32);
    uint8_t* bits = DIGetBits(image);
    uint32_t state = 12345u;
    for (int y = 0; y < height; ++y) {
        // bits runs on from row to row without the pitch, which holds because 32-bit rows have no
        // padding.
        for (int x = 0; x < width; ++x, bits += 4) {
            state = state * 1664525u + 1013904223u;
            const int ramp = (x + y) * 255 / (width + height);
            for (int c = 0; c < 3; ++c) {
                // Near grey takes two separate bits of state for each channel, 0 to 3 on top of
                // the ramp. Coloured sets the channels 85 apart, about a third of 256, and scales
                // all three alike by the row. Half way across, at x = 640 of 1280, row 0 gives
                // blue 127, green 212, red 41; row 719 of 720 multiplies them by 361 / 720, giving
                // 63, 106, 20.
                const int colour = picture == kNearGrey ? ramp + static_cast<int>(state >> (8 * c + 8) & 3)
                                                        : (x * 255 / width + 85 * c) % 256 * (height - y / 2) / height;
                bits[c] = static_cast<uint8_t>(colour);
            }
            // Alpha is noise in both pictures, so no conversion gets a constant fourth byte.
            bits[3] = static_cast<uint8_t>(state >> 24);
        }
    }
    return image;
}

// Inputs and outputs of the colour benchmarks for one size, seven images and three planes. Chroma
// is halved on both axes: 1280 x 720 has 921600 bytes of y and 230400 each of cb and cr. Width and
// height have to be even for w / 2 and h / 2 to cover the picture.
struct ColourFrame {
    int width, height;
    void* pictures[kPictures];
    void* hsv[kPictures];
    void* hls[kPictures];
    void* destination;
    std::vector<uint8_t> y, cb, cr;  // the coloured picture's planes
    BITMAPINFOHEADER header;         // the coloured picture as a raw bitmap

    ColourFrame(int w, int h) : width(w), height(h), y(w * h), cb(w / 2 * (h / 2)), cr(w / 2 * (h / 2)) {
        destination = MakeColourPicture(w, h, kColoured);
        for (int p = 0; p < kPictures; ++p) {
            pictures[p] = MakeColourPicture(w, h, static_cast<Picture>(p));
            // These pictures only supply an image of the right size; the conversions below write
            // the HSV and HLS into them. The inputs of HSVToRGB and HLSToRGB thus come from this
            // library's own forward conversions.
            hsv[p] = MakeColourPicture(w, h, kColoured);
            hls[p] = MakeColourPicture(w, h, kColoured);
            RGBToHSV(hsv[p], pictures[p]);
            RGBToHLS(hls[p], pictures[p]);
        }
        // Has to follow the loop, which makes pictures[kColoured].
        RGBToYUV420(y.data(), w, cb.data(), w / 2, cr.data(), w / 2, pictures[kColoured]);
        // Header size 40, one plane, 32 bits and compression 0 (BI_RGB), for which an image size
        // of 0 is allowed. It describes the bytes that Bits() returns.
        header = BITMAPINFOHEADER{40, w, h, 1, 32, 0, 0, 0, 0, 0, 0};
    }
    uint8_t* Bits() const { return DIGetBits(pictures[kColoured]); }
};

// Looking up a new size inserts a null pointer, which is then filled, so the costly build happens
// once even though the library may enter a benchmark several times. Frames sit on the heap, so a
// reference stays good when the map grows. Call it before the timed loop.
ColourFrame& FrameOf(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<ColourFrame>> frames;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto& frame = frames[{w, h}];
    if (!frame) frame = std::make_unique<ColourFrame>(w, h);
    return *frame;
}
// Only for benchmarks registered with ColourSizesAndPictures; the ones under ColourSizes have no
// third argument.
Picture PictureOf(const benchmark::State& state) { return static_cast<Picture>(state.range(2)); }

void BM_RGBToHSV(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(RGBToHSV(f.destination, f.pictures[PictureOf(state)]));
}
void BM_RGBToHLS(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(RGBToHLS(f.destination, f.pictures[PictureOf(state)]));
}
void BM_HSVToRGB(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(HSVToRGB(f.destination, f.hsv[PictureOf(state)]));
}
void BM_HLSToRGB(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    for (auto _ : state) benchmark::DoNotOptimize(HLSToRGB(f.destination, f.hls[PictureOf(state)]));
}
void BM_RGB32ToGrayEx(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    // One byte per pixel, rows packed without padding. Made before the loop, so its allocation is
    // not timed.
    std::vector<uint8_t> grey(static_cast<size_t>(f.width) * f.height);
    for (auto _ : state) benchmark::DoNotOptimize(RGB32ToGrayEx(grey.data(), f.Bits(), f.width, f.height));
}
void BM_RGBToGray(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    // RGBToGray returns a new image, so making and destroying it is part of each timed run.
    for (auto _ : state) DIDestroy(RGBToGray(f.pictures[kColoured]));
}
void BM_RGBToYUV420(benchmark::State& state) {
    // Not const: the run overwrites the planes that the YUV420 decoders below read, from the same
    // picture that first filled them.
    ColourFrame& f = FrameOf(state);
    const int w = f.width;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RGBToYUV420(f.y.data(), w, f.cb.data(), w / 2, f.cr.data(), w / 2, f.pictures[kColoured]));
    }
}
void BM_RGBToYUV420Ex(benchmark::State& state) {
    ColourFrame& f = FrameOf(state);
    const int w = f.width;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RGBToYUV420Ex(f.y.data(), w, f.cb.data(), w / 2, f.cr.data(), w / 2, &f.header, f.Bits()));
    }
}
void BM_YUV420ToARGB(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    const int w = f.width;
    for (auto _ : state) {
        benchmark::DoNotOptimize(YUV420ToARGB(f.destination, f.y.data(), w, f.cb.data(), w / 2, f.cr.data(), w / 2));
    }
}
void BM_YUV420ToRGB(benchmark::State& state) {
    const ColourFrame& f = FrameOf(state);
    const int w = f.width;
    for (auto _ : state) {
        benchmark::DoNotOptimize(YUV420ToRGB(f.destination, f.y.data(), w, f.cb.data(), w / 2, f.cr.data(), w / 2));
    }
}

// The order of the arguments is what FrameOf reads: width as range(0), height as range(1).
void ColourSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({3840, 2160})->Args({1280, 720})->Unit(benchmark::kMillisecond);
}
void ColourSizesAndPictures(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "grey"})->Unit(benchmark::kMillisecond);
    // Two pictures at two sizes, four runs for each benchmark.
    for (int p = 0; p < kPictures; ++p) b->Args({3840, 2160, p})->Args({1280, 720, p});
}
BENCHMARK(BM_RGBToHSV)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_RGBToHLS)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_HSVToRGB)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_HLSToRGB)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_RGB32ToGrayEx)->Apply(ColourSizes);
BENCHMARK(BM_RGBToGray)->Apply(ColourSizes);
BENCHMARK(BM_RGBToYUV420)->Apply(ColourSizes);
BENCHMARK(BM_RGBToYUV420Ex)->Apply(ColourSizes);
BENCHMARK(BM_YUV420ToARGB)->Apply(ColourSizes);
BENCHMARK(BM_YUV420ToRGB)->Apply(ColourSizes);

#ifdef RASTRELLE_HAVE_OPENCV
// OpenCV's inputs and outputs for one size: its own HSV, HLS and I420 made from the same pictures.
struct PeerFrame {
    cv::Mat pictures[kPictures], hsv[kPictures], hls[kPictures];
    cv::Mat bgra, grey, i420;

    // I420 stacks the planes in one channel: 720 rows of y and 360 rows' worth of chroma make 1080
    // rows of 1280 bytes.
    explicit PeerFrame(const ColourFrame& f)
        : bgra(f.height, f.width, CV_8UC4), grey(f.height, f.width, CV_8UC1), i420(f.height * 3 / 2, f.width, CV_8UC1) {
        for (int p = 0; p < kPictures; ++p) {
            pictures[p] = AsMat(f.pictures[p]);
            // The _FULL codes spread the hue over the whole byte instead of 0 to 179. The input
            // has four channels, the result three.
            cv::cvtColor(pictures[p], hsv[p], cv::COLOR_BGR2HSV_FULL);
            cv::cvtColor(pictures[p], hls[p], cv::COLOR_BGR2HLS_FULL);
        }
        cv::cvtColor(pictures[kColoured], i420, cv::COLOR_BGRA2YUV_I420);
    }
};

// Each cv colour benchmark starts here, so the thread setting, which is global to OpenCV, is in
// force before its loop.
PeerFrame& PeerOf(const benchmark::State& state) {
    cv::setNumThreads(1);
    static std::map<std::pair<int, int>, std::unique_ptr<PeerFrame>> frames;
    auto& frame = frames[{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}];
    if (!frame) frame = std::make_unique<PeerFrame>(FrameOf(state));
    return *frame;
}

// One cv::cvtColor from input to output, both made beforehand.
void PeerLoop(benchmark::State& state, const cv::Mat& input, cv::Mat& output, int code) {
    for (auto _ : state) {
        // Passing the output's own channel count keeps its buffer in use. With the default,
        // HSV2BGR_FULL would give three channels, and the four-channel bgra would be reallocated.
        cv::cvtColor(input, output, code, output.channels());
        benchmark::DoNotOptimize(output.data);
    }
}

void BM_cv_BGRA2HSV_FULL(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    // A clone has the right size and type, and it keeps p.hsv intact: a near grey run writing
    // there would replace the coloured input of BM_cv_HSV_FULL2BGRA.
    cv::Mat out = p.hsv[kColoured].clone();
    PeerLoop(state, p.pictures[PictureOf(state)], out, cv::COLOR_BGR2HSV_FULL);
}
void BM_cv_BGRA2HLS_FULL(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    cv::Mat out = p.hls[kColoured].clone();
    PeerLoop(state, p.pictures[PictureOf(state)], out, cv::COLOR_BGR2HLS_FULL);
}
void BM_cv_HSV_FULL2BGRA(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    PeerLoop(state, p.hsv[PictureOf(state)], p.bgra, cv::COLOR_HSV2BGR_FULL);
}
void BM_cv_HLS_FULL2BGRA(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    PeerLoop(state, p.hls[PictureOf(state)], p.bgra, cv::COLOR_HLS2BGR_FULL);
}
void BM_cv_BGRA2GRAY(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    PeerLoop(state, p.pictures[kColoured], p.grey, cv::COLOR_BGRA2GRAY);
}
// Grey and then back to four channels, with both outputs made beforehand, so unlike BM_RGBToGray
// no allocation is timed.
void BM_cv_BGRA2GRAY2BGRA(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    for (auto _ : state) {
        cv::cvtColor(p.pictures[kColoured], p.grey, cv::COLOR_BGRA2GRAY);
        cv::cvtColor(p.grey, p.bgra, cv::COLOR_GRAY2BGRA, 4);
        benchmark::DoNotOptimize(p.bgra.data);
    }
}
void BM_cv_BGRA2YUV_I420(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    PeerLoop(state, p.pictures[kColoured], p.i420, cv::COLOR_BGRA2YUV_I420);
}
void BM_cv_YUV2BGRA_I420(benchmark::State& state) {
    PeerFrame& p = PeerOf(state);
    // Copied before the loop, so the input is separate from the buffer BM_cv_BGRA2YUV_I420 writes.
    const cv::Mat planes = p.i420.clone();
    PeerLoop(state, planes, p.bgra, cv::COLOR_YUV2BGRA_I420);
}
// Benchmarks that call PictureOf need ColourSizesAndPictures; the others take ColourSizes.
BENCHMARK(BM_cv_BGRA2HSV_FULL)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_cv_BGRA2HLS_FULL)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_cv_HSV_FULL2BGRA)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_cv_HLS_FULL2BGRA)->Apply(ColourSizesAndPictures);
BENCHMARK(BM_cv_BGRA2GRAY)->Apply(ColourSizes);
BENCHMARK(BM_cv_BGRA2GRAY2BGRA)->Apply(ColourSizes);
BENCHMARK(BM_cv_BGRA2YUV_I420)->Apply(ColourSizes);
BENCHMARK(BM_cv_YUV2BGRA_I420)->Apply(ColourSizes);
#endif

}  // namespace

BENCHMARK_MAIN();
