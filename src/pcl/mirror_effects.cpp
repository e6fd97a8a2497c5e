// The mirrors, which exchange pairs of pixels in place from the first half of the image.
#include <rastrelle/pcl_geometric_effects.h>

#include "pcl/image_view.h"
#include "pcl/pixel_row_kernels.h"
#include "pcl/row_path.h"
#include "pcl/whole_pixel.h"

#include <algorithm>

using namespace rastrelle;

namespace {

// Only the left half acts, so that each pair is exchanged once.
void ExchangeAcross(const DibImage& image, int x, int y, uint8_t* pixel) {
    const int width = ImageWidth(image);
    // In a row 5 wide, columns 0 and 1 swap with 4 and 3, and the middle column 2 stays.
    if (x < width / 2) SwapWholePixels(pixel, PixelAddress(image, width - 1 - x, y), WholePixelBytes(image));
}

// Only the top half acts.
void ExchangeDown(const DibImage& image, int x, int y, uint8_t* pixel) {
    const int height = ImageHeight(image);
    if (y < height / 2) SwapWholePixels(pixel, PixelAddress(image, x, height - 1 - y), WholePixelBytes(image));
}

// Whether the driver steps from pixel to pixel as they are addressed: by whole pixels of 1 to
// 4 bytes. Other depths follow the pixel rule pixel by pixel.
bool StepsWholePixels(const PixelRun& run) {
    const DibImage& image = run.Image();
    return WholePixelBytes(image) == run.Step() && ImageBitCount(image) == 8 * run.Step();
}

// The acting pixels of each row, left .. width / 2 - 1, with their mirror images at the other
// end of the row.
void MirrorRows(const PixelRun& run) {
    DibImage& image = run.Image();
    if (!StepsWholePixels(run))
        return run.ForEachPixel([&](int x, int y, uint8_t* pixel) { ExchangeAcross(image, x, y, pixel); });
    const int width = ImageWidth(image);
    const int left = run.Rect().left;
    const int count = std::min(run.Rect().right, width / 2) - left;
    const int step = run.Step();
    const auto swapMirrored = PickPixelRowKernels().swapMirrored;
    run.ForEachRow([&](uint8_t* first, int, int y) {
        if (count <= 0) return;
        uint8_t* mirror = PixelAddress(image, width - left - count, y);
        if (step == 4) return swapMirrored(first, mirror, count);
        for (int i = 0; i < count; ++i) SwapWholePixels(first + i * step, mirror + (count - 1 - i) * step, step);
    });
}

// The rows of the top half, each with its mirror row in the bottom half.
void FlipRows(const PixelRun& run) {
    DibImage& image = run.Image();
    if (!StepsWholePixels(run))
        return run.ForEachPixel([&](int x, int y, uint8_t* pixel) { ExchangeDown(image, x, y, pixel); });
    const int height = ImageHeight(image);
    const int left = run.Rect().left;
    const size_t bytes = static_cast<size_t>(run.Width()) * run.Step();
    const auto swapBytes = PickPixelRowKernels().swapBytes;
    run.ForEachRow([&](uint8_t* first, int, int y) {
        if (y < height / 2) swapBytes(first, PixelAddress(image, left, height - 1 - y), bytes);
    });
}

}  // namespace

namespace rastrelle {

template <>
struct RowPath<FCPixelFlipHorz> {
    static void Run(FCPixelFlipHorz&, const PixelRun& run) { MirrorRows(run); }
};

template <>
struct RowPath<FCPixelMirror> {
    static void Run(FCPixelMirror&, const PixelRun& run) { MirrorRows(run); }
};

template <>
struct RowPath<FCPixelFlip> {
    static void Run(FCPixelFlip&, const PixelRun& run) { FlipRows(run); }
};

constinit const RowHooks kFlipHorzRows = HooksFor<FCPixelFlipHorz>();
constinit const RowHooks kMirrorRows = HooksFor<FCPixelMirror>();
constinit const RowHooks kFlipRows = HooksFor<FCPixelFlip>();

}  // namespace rastrelle

FCPixelFlipHorz::FCPixelFlipHorz() = default;

FCPixelFlipHorz::~FCPixelFlipHorz() = default;

bool FCPixelFlipHorz::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

void FCPixelFlipHorz::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    ExchangeAcross(*img, x, y, pixel);
}

FCPixelMirror::FCPixelMirror() = default;

FCPixelMirror::~FCPixelMirror() = default;

bool FCPixelMirror::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

void FCPixelMirror::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    ExchangeAcross(*img, x, y, pixel);
}

FCPixelFlip::FCPixelFlip() = default;

FCPixelFlip::~FCPixelFlip() = default;

bool FCPixelFlip::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

void FCPixelFlip::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) { ExchangeDown(*img, x, y, pixel); }
