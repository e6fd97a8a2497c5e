/*
 * Turns pixels grey, splits them into black and white at a level, or dithers them to black and
 * white. Each effect has a ProcessPixel for one pixel; grey and threshold also have a Run that
 * takes a whole PixelRun. Both routes rest on GreyPixel and ThresholdPixel, so a change to either
 * rule must reach the vector kernels too.
 */
#include <rastrelle/pcl_color_effects.h>

#include "pcl/grey_row_kernels.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

using namespace rastrelle;

namespace {

using grey_rows::GreyPixel;
using grey_rows::ThresholdPixel;

// The 8 x 8 ordered-dither matrix, indexed [y & 7][x & 7].
inline constexpr unsigned char BayerPattern[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
};

}  // namespace

namespace rastrelle {

template <>
struct RowPath<FCPixelGrayscale> {
    static void Run(FCPixelGrayscale&, const PixelRun& run) {
        // The kernels advance four bytes per pixel, so any other pixel size takes the one-pixel
        // rule.
        if (run.Step() != 4) return run.ForEachPixel([](int, int, uint8_t* pixel) { GreyPixel(pixel); });
        const auto grey = PickGreyRowKernels().grey;
        run.ForEachSpan([&](uint8_t* first, size_t count) { grey(first, count); });
    }
};

template <>
struct RowPath<FCPixelThreshold> {
    static void Run(FCPixelThreshold& effect, const PixelRun& run) {
        const int level = effect.m_nLevel;
        if (run.Step() != 4) return run.ForEachPixel([&](int, int, uint8_t* pixel) { ThresholdPixel(pixel, level); });
        const auto threshold = PickGreyRowKernels().threshold;
        // The level goes in unclamped: -1 or less turns every pixel white, 255 or more turns every
        // pixel black.
        run.ForEachSpan([&](uint8_t* first, size_t count) { threshold(first, count, level); });
    }
};

// constinit has the hooks ready before any dynamic initialisation runs.
constinit const RowHooks kGrayscaleRows = HooksFor<FCPixelGrayscale>();
constinit const RowHooks kThresholdRows = HooksFor<FCPixelThreshold>();

}  // namespace rastrelle

FCPixelGrayscale::FCPixelGrayscale() = default;

FCPixelGrayscale::~FCPixelGrayscale() = default;

void FCPixelGrayscale::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) { GreyPixel(pixel); }

FCPixelThreshold::FCPixelThreshold(int nLevel) : m_nLevel(nLevel) {}

FCPixelThreshold::~FCPixelThreshold() = default;

void FCPixelThreshold::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) { ThresholdPixel(pixel, m_nLevel); }

FCPixelHalftoneM3::FCPixelHalftoneM3() = default;

FCPixelHalftoneM3::~FCPixelHalftoneM3() = default;

void FCPixelHalftoneM3::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    // The shift brings a grey of 0..255 to the matrix's 0..63. Grey 130 gives 32: white at x 2, y
    // 0 (entry 8), black at x 1, y 0 (entry 32), as equality stays black.
    SetColourChannels(pixel, (GrayLevel(pixel) >> 2) > BayerPattern[y & 7][x & 7] ? kWhite : kBlack);
}
