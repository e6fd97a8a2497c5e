/*
 * Averages square windows of pixels through running sums. BoxBlur chooses the pixel size,
 * BlurWithSums the width of the sums, and Blur does the work: it sums the first n rows per column,
 * slides a window over those sums for each output row, then moves the sums one row down.
 * WritePixel turns a window's sums into a pixel. FrameCovers has to hold before BoxBlur is called,
 * because the loops index the frame by n, width and height alone.
 */
#include "pcl/box_blur_core.h"

#include "core/pixel_access.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rastrelle {

namespace {

inline constexpr int kMinSide = 2;
inline constexpr int kOpaqueWeight = 255;
inline constexpr int kRampStart = 128;
// The widest window whose sums fit 32 bits: 181 * 181 * 255 * 255 < 2^31.
inline constexpr int kMaxNarrowSide = 181;

// Weighted sums over a set of pixels: 32 bits where they fit, which divides faster, and 64
// bits for wider windows.
template <class Sum>
struct WindowSums {
    // Each channel is summed already multiplied by its pixel's weight, so dividing by the weight
    // sum gives the weighted mean.
    Sum colour[kChannelsOfColour] = {};
    Sum weight = 0;

    void Add(const WindowSums& other) {
        for (int c = 0; c < kChannelsOfColour; ++c) colour[c] += other.colour[c];
        weight += other.weight;
    }
    void Subtract(const WindowSums& other) {
        for (int c = 0; c < kChannelsOfColour; ++c) colour[c] -= other.colour[c];
        weight -= other.weight;
    }
    // Adds (sign 1) or removes (sign -1) one pixel.
    template <int Bytes>
    void Take(const uint8_t* pixel, int sign) {
        // The sign goes into the weight, so removing a pixel takes off exactly the integers that
        // adding it put in, and the sums do not drift.
        const int w = sign * (Bytes == 4 ? pixel[kAlpha] : kOpaqueWeight);
        for (int c = 0; c < kChannelsOfColour; ++c) colour[c] += pixel[c] * w;
        weight += w;
    }
};

template <int Bytes, class Sum>
void WritePixel(uint8_t* out, const WindowSums<Sum>& sums, Sum area, BoxAlpha alpha) {
    // Dividing by the weights, not the area, keeps transparent pixels from darkening the result: a
    // 2 x 2 window with one pixel of 200 at alpha 255 and three at alpha 0 gives 51000 / 255 =
    // 200, with a mean alpha of 63.
    for (int c = 0; c < kChannelsOfColour; ++c)
        out[c] = sums.weight == 0 ? 0 : static_cast<uint8_t>(sums.colour[c] / sums.weight);
    if constexpr (Bytes == 4) {
        // On the ramp a mean of 128 gives 0, 192 gives 128 and 255 gives 254.
        const int mean = static_cast<int>(sums.weight / area);
        if (alpha == BoxAlpha::kMean)
            out[kAlpha] = static_cast<uint8_t>(mean);
        else
            out[kAlpha] = static_cast<uint8_t>(mean < kRampStart ? 0 : 2 * mean - 256);
    }
}

// Per frame column, the sums over the n frame rows of the current output row's windows; they
// move down one row at a time, and a window moves along them, so every pixel costs a few
// additions whatever n is.
template <int Bytes, class Sum>
void Blur(const DibImage& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
          ImageProgress* progress) {
    // The last window starts at column width - 1 and is n wide: a width of 5 with n = 3 needs 7
    // columns.
    const int columns = width + n - 1;
    std::vector<WindowSums<Sum>> columnSums(static_cast<size_t>(columns));
    for (int row = 0; row < n; ++row) {
        const uint8_t* pixel = RowFromTop(frame, row);
        for (int c = 0; c < columns; ++c, pixel += Bytes) columnSums[c].template Take<Bytes>(pixel, 1);
    }
    const Sum area = Sum{n} * n;
    for (int y = 0; y < height; ++y) {
        // The window is rebuilt for every row, and pixel 0 is written before the loop because each
        // later step begins by dropping the column to its left.
        WindowSums<Sum> window;
        for (int c = 0; c < n; ++c) window.Add(columnSums[c]);
        uint8_t* target = RowFromTop(out, y);
        WritePixel<Bytes, Sum>(target, window, area, alpha);
        for (int x = 1; x < width; ++x) {
            // With n = 3, the step to x = 1 drops column 0 and adds column 3.
            window.Subtract(columnSums[x - 1]);
            window.Add(columnSums[x - 1 + n]);
            WritePixel<Bytes, Sum>(target + x * Bytes, window, area, alpha);
        }
        // After the last output row, y + n would be row height + n - 1, one past the rows that
        // FrameCovers asks for.
        if (y + 1 < height) {
            // Frame row y is read again here after output row y was written, so out must not share
            // its pixels with frame.
            const uint8_t* leaving = RowFromTop(frame, y);
            const uint8_t* entering = RowFromTop(frame, y + n);
            for (int c = 0; c < columns; ++c, leaving += Bytes, entering += Bytes) {
                columnSums[c].template Take<Bytes>(leaving, -1);
                columnSums[c].template Take<Bytes>(entering, 1);
            }
        }
        ReportRowDone(progress, y, height);
    }
}

template <int Bytes>
void BlurWithSums(const DibImage& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
                  ImageProgress* progress) {
    // A side of 182 could reach 33124 * 65025 = 2153888100, too large for a signed 32-bit sum.
    if (n <= kMaxNarrowSide)
        Blur<Bytes, int32_t>(frame, n, out, width, height, alpha, progress);
    else
        Blur<Bytes, int64_t>(frame, n, out, width, height, alpha, progress);
}

}  // namespace

// Sizes below 2, zero and negative ones included, blur with a 2 x 2 window.
int BoxSide(int size) { return std::max(size, kMinSide); }

bool FrameCovers(const DibImage& frame, int n, int width, int height) {
    // The sums are made in 64 bits so that a very large n cannot overflow and pass the test.
    return frame.m_pBits && int64_t{ImageWidth(frame)} >= int64_t{width} + n - 1 &&
           int64_t{ImageHeight(frame)} >= int64_t{height} + n - 1;
}

void BoxBlur(const DibImage& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
             ImageProgress* progress) {
    // Blur writes the first pixel of a row without testing the width, so an empty output has to
    // stop here.
    if (width <= 0 || height <= 0) return;
    if (ImageBitCount(frame) == 32)
        BlurWithSums<4>(frame, n, out, width, height, alpha, progress);
    else
        BlurWithSums<3>(frame, n, out, width, height, alpha, progress);
}

}  // namespace rastrelle
