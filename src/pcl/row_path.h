// The row-at-a-time path of the per-pixel driver.
//
// A processor whose dynamic type is one of the library's effect classes with a row form runs
// through that form: plain loops over whole rows, which vector kernels can take, instead of
// one virtual ProcessPixel call per pixel. Any other processor runs pixel by pixel, a host's
// subclass of a library effect included, so that its overrides take effect. The driver calls
// the same operations in the same order on both paths, and both write the same bytes and make
// the same progress reports: Start, then SetProgress after each row.
//
// An effect joins in its own source file, in namespace rastrelle:
//
//     template <>
//     struct RowPath<FCPixelSomething> {
//         // Does what ProcessPixel does for every pixel of the run's rectangle, with the
//         // result of the driver's order (rows from the top, each from the left), through
//         // the loops of PixelRun, which report the progress.
//         static void Run(FCPixelSomething& effect, const PixelRun& run);
//         // Optional: stands in for the effect's OnEnterProcess.
//         static void Enter(FCPixelSomething& effect, FCObjImage* img, tagRECT& rect);
//     };
//     constinit const RowHooks kSomethingRows = HooksFor<FCPixelSomething>();
//
// with kSomethingRows declared below and listed in row_paths.cpp. Where Run needs protected
// fields, the class names RowPath as a friend (template <class> friend struct
// rastrelle::RowPath;), which changes neither its layout nor its virtual table.
#pragma once

#include <rastrelle/pcl_image.h>

#include "pcl/image_view.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace rastrelle {

// The rectangle of one run, as the driver has clipped it after OnEnterProcess.
class PixelRun {
public:
    PixelRun(DibImage& image, const tagRECT& rect, ImageProgress* progress)
        : image_(image), rect_(rect), step_(ImageBitCount(image) / 8), progress_(progress) {}

    DibImage& Image() const { return image_; }
    const tagRECT& Rect() const { return rect_; }
    int Width() const { return rect_.right - rect_.left; }
    // Bytes from one pixel to the next: bit count / 8.
    int Step() const { return step_; }
    // The first byte of pixel (left, y).
    uint8_t* First(int y) const { return PixelAddress(image_, rect_.left, y); }

    // fn(first, width, y) for each row from the top, first being the byte of pixel (left, y);
    // the row's progress is reported after it. Rows without columns report only.
    template <typename Fn>
    void ForEachRow(Fn&& fn) const {
        for (int y = rect_.top; y < rect_.bottom; ++y) {
            if (Width() > 0) fn(First(y), Width(), y);
            Report(y, y + 1);
        }
    }

    // fn(x, y, pixel) for each pixel, rows from the top and each from the left, as the driver
    // visits them pixel by pixel; each row's progress is reported after it.
    template <typename Fn>
    void ForEachPixel(Fn&& fn) const {
        ForEachRow([&](uint8_t* pixel, int width, int y) {
            for (int x = rect_.left; x < rect_.left + width; ++x, pixel += step_) fn(x, y, pixel);
        });
    }

    // fn(first, count) over the run's pixels, in spans of count pixels one step apart, for
    // effects whose every pixel depends on nothing but itself: a row at a time, each reported
    // after it, or all rows at once where no one follows the progress and they lie in one
    // block, whole and without padding.
    template <typename Fn>
    void ForEachSpan(Fn&& fn) const {
        if (!progress_ && IsOneBlock())
            return fn(First(rect_.bottom - 1), static_cast<size_t>(Width()) * (rect_.bottom - rect_.top));
        ForEachRow([&](uint8_t* first, int width, int) { fn(first, static_cast<size_t>(width)); });
    }

    // fn(top, bottom) for each band of up to rows rows from the top, the progress of its rows
    // reported after it.
    template <typename Fn>
    void ForEachBand(int rows, Fn&& fn) const {
        for (int top = rect_.top; top < rect_.bottom;) {
            const int bottom = top + std::min(rows, rect_.bottom - top);
            if (Width() > 0) fn(top, bottom);
            Report(top, bottom);
            top = bottom;
        }
    }

    // The reports after rows top .. bottom - 1, by the height as the image now is.
    void Report(int top, int bottom) const {
        for (int y = top; y < bottom; ++y) ReportRowDone(progress_, y, ImageHeight(image_));
    }

private:
    bool IsOneBlock() const {
        return rect_.left == 0 && rect_.right == ImageWidth(image_) && int64_t{Width()} * step_ == image_.GetPitch();
    }

    DibImage& image_;
    tagRECT rect_;
    int step_;
    ImageProgress* progress_;
};

// One effect's row form, with the effect's own type taken out.
struct RowHooks {
    const std::type_info* type;
    void (*run)(FCSinglePixelProcessBase& effect, const PixelRun& run);
    void (*enter)(FCSinglePixelProcessBase& effect, FCObjImage* img, tagRECT& rect) = nullptr;
};

template <class Effect>
constexpr RowHooks HooksFor() {
    using Path = RowPath<Effect>;
    RowHooks hooks{&typeid(Effect), [](FCSinglePixelProcessBase& effect, const PixelRun& run) {
                       Path::Run(static_cast<Effect&>(effect), run);
                   }};
    if constexpr (requires { &Path::Enter; })
        hooks.enter = [](FCSinglePixelProcessBase& effect, FCObjImage* img, tagRECT& rect) {
            Path::Enter(static_cast<Effect&>(effect), img, rect);
        };
    return hooks;
}

// The row form for the processor's dynamic type; null when it has none.
const RowHooks* FindRowPath(const FCSinglePixelProcessBase& proc);

// The row forms, each defined beside its effect.
extern const RowHooks kInvertRows;
extern const RowHooks kEmbossRows;
extern const RowHooks kSetAlphaValueRows;
extern const RowHooks kFlipHorzRows;
extern const RowHooks kMirrorRows;
extern const RowHooks kFlipRows;
extern const RowHooks kGrayscaleRows;
extern const RowHooks kThresholdRows;
extern const RowHooks kBrightnessRows;
extern const RowHooks kContrastRows;
extern const RowHooks kGammaRows;
extern const RowHooks kMedianRows;
extern const RowHooks kRotate90Rows;
extern const RowHooks kRotate270Rows;
extern const RowHooks kMosaicRows;
extern const RowHooks kHueSaturationRows;

}  // namespace rastrelle
