// The sliding-window box blur over frame rows built one at a time.
#include "pcl/box_blur_core.h"

#include "core/bgra_layout.h"
#include "core/pixel_access.h"
#include "pcl/box_blur_rows.h"
#include "pcl/box_blur_scalar.h"
#include "pcl/box_frame.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace rastrelle {

namespace {

inline constexpr int kMinSide = 2;
// The widest window whose sums fit 32 bits: 181 * 181 * 255 * 255 < 2^31.
inline constexpr int kMaxNarrowSide = 181;
using box_rows::kLanes;

// The rows one blur works in: a ring of the frame rows its windows cover, a row of zero pixels
// to start the column sums from, the column sums (Lanes per column) behind one zero column, and
// a row of output pixels.
template <class Sum, int Lanes>
class Workspace {
public:
    Workspace(int ringRows, int columns, int width)
        : ringRows_(ringRows),
          rowBytes_(static_cast<size_t>(columns) * kPixelBytes),
          rows_(new (std::nothrow) uint8_t[(static_cast<size_t>(ringRows) + 1) * rowBytes_ +
                                           static_cast<size_t>(width) * kPixelBytes]),
          sums_(new (std::nothrow) Sum[(static_cast<size_t>(columns) + 1) * Lanes]()) {
        if (rows_) std::memset(Zero(), 0, rowBytes_);
    }

    bool Ready() const { return rows_ && sums_; }
    uint8_t* Row(int frameRow) { return rows_.get() + static_cast<size_t>(frameRow % ringRows_) * rowBytes_; }
    uint8_t* Zero() { return rows_.get() + static_cast<size_t>(ringRows_) * rowBytes_; }
    uint8_t* Output() { return Zero() + rowBytes_; }
    Sum* Sums() { return sums_.get() + Lanes; }

private:
    int ringRows_;
    size_t rowBytes_;
    std::unique_ptr<uint8_t[]> rows_;
    std::unique_ptr<Sum[]> sums_;
};

void NarrowToColour(const uint8_t* pixels, int count, uint8_t* out) {
    for (int x = 0; x < count; ++x) std::memcpy(out + x * kColourBytes, pixels + x * kPixelBytes, kColourBytes);
}

// The column sums follow the window down one frame row at a time; each output row is then one
// pass along them (emit(sums, y, output row)), so a pixel costs the same whatever n is.
template <class Sum, int Lanes, class Update, class Emit>
bool Slide(const BoxFrame& frame, int n, int width, int height, ImageProgress* progress, Update update, Emit emit) {
    if (width <= 0 || height <= 0) return true;
    const int columns = width + n - 1;
    Workspace<Sum, Lanes> work(std::min(n + 1, height + n - 1), columns, width);
    if (!work.Ready()) return false;
    Sum* sums = work.Sums();
    for (int y = 0; y < n; ++y) {
        frame.BuildRow(y, columns, work.Row(y));
        update(sums, work.Row(y), work.Zero(), columns);
    }
    for (int y = 0; y < height; ++y) {
        emit(sums, y, work.Output());
        if (y + 1 < height) {
            uint8_t* entering = work.Row(y + n);
            frame.BuildRow(y + n, columns, entering);
            update(sums, entering, work.Row(y), columns);
        }
        ReportRowDone(progress, y, height);
    }
    return true;
}

template <class Sum, class Update, class Write>
bool BlurInto(const BoxFrame& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
              ImageProgress* progress, Update update, Write write) {
    const bool narrow = ImageBitCount(out) != kPixelBytes * 8;
    return Slide<Sum, kLanes>(frame, n, width, height, progress, update, [&](const Sum* sums, int y, uint8_t* staging) {
        uint8_t* target = RowFromTop(out, y);
        write(sums, n, width, alpha, narrow ? staging : target);
        if (narrow) NarrowToColour(staging, width, target);
    });
}

template <class Sum, class Update, class Write>
bool MeansOf(const BoxFrame& frame, int n, int width, int height, const WeightRow& row, Update update, Write write) {
    return Slide<Sum, 1>(frame, n, width, height, nullptr, update, [&](const Sum* sums, int y, uint8_t* means) {
        write(sums, n, width, means);
        row(y, means);
    });
}

}  // namespace

// Sizes below 2, zero and negative ones included, blur with a 2 x 2 window.
int BoxSide(int size) { return std::max(size, kMinSide); }

bool BoxBlur(const BoxFrame& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
             ImageProgress* progress) {
    if (n > kMaxNarrowSide)
        return BlurInto<int64_t>(frame, n, out, width, height, alpha, progress,
                                 box_rows::UpdateColumnsScalar<int64_t>, box_rows::WriteRowScalar<int64_t>);
    const BoxRowKernels& kernels = PickBoxRowKernels();
    return BlurInto<int32_t>(frame, n, out, width, height, alpha, progress, kernels.updateColumns, kernels.writeRow);
}

bool BoxWeightMeans(const BoxFrame& frame, int n, int width, int height, const WeightRow& row) {
    if (n > kMaxNarrowSide)
        return MeansOf<int64_t>(frame, n, width, height, row, box_rows::UpdateWeightsScalar<int64_t>,
                                box_rows::WriteMeansScalar<int64_t>);
    const BoxWeightKernels& kernels = PickBoxWeightKernels();
    return MeansOf<int32_t>(frame, n, width, height, row, kernels.updateWeights, kernels.writeMeans);
}

}  // namespace rastrelle
