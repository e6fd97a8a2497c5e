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
// to start the column sums from, the column sums behind one zero column, and a row to stage
// output pixels that are narrower than four bytes.
template <class Sum>
class Workspace {
public:
    Workspace(int ringRows, int columns, int width)
        : ringRows_(ringRows),
          rowBytes_(static_cast<size_t>(columns) * kPixelBytes),
          rows_(new (std::nothrow) uint8_t[(static_cast<size_t>(ringRows) + 2) * rowBytes_ +
                                           static_cast<size_t>(width) * kPixelBytes]),
          sums_(new (std::nothrow) Sum[(static_cast<size_t>(columns) + 1) * kLanes]()) {
        if (rows_) std::memset(Zero(), 0, rowBytes_);
    }

    bool Ready() const { return rows_ && sums_; }
    uint8_t* Row(int frameRow) { return rows_.get() + static_cast<size_t>(frameRow % ringRows_) * rowBytes_; }
    const uint8_t* Zero() const { return rows_.get() + static_cast<size_t>(ringRows_) * rowBytes_; }
    uint8_t* Zero() { return rows_.get() + static_cast<size_t>(ringRows_) * rowBytes_; }
    uint8_t* Staging() { return Zero() + rowBytes_; }
    Sum* Sums() { return sums_.get() + kLanes; }

private:
    int ringRows_;
    size_t rowBytes_;
    std::unique_ptr<uint8_t[]> rows_;
    std::unique_ptr<Sum[]> sums_;
};

void NarrowToColour(const uint8_t* pixels, int count, uint8_t* out) {
    for (int x = 0; x < count; ++x) std::memcpy(out + x * kColourBytes, pixels + x * kPixelBytes, kColourBytes);
}

// The column sums follow the window down one frame row at a time; each output row is then
// one pass along them, so a pixel costs the same whatever n is.
template <class Sum, class Update, class Write>
bool Run(const BoxFrame& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha, ImageProgress* progress,
         Update update, Write write) {
    const int columns = width + n - 1;
    Workspace<Sum> work(std::min(n + 1, height + n - 1), columns, width);
    if (!work.Ready()) return false;
    Sum* sums = work.Sums();
    for (int y = 0; y < n; ++y) {
        frame.BuildRow(y, columns, work.Row(y));
        update(sums, work.Row(y), work.Zero(), columns);
    }
    const bool narrow = ImageBitCount(out) != kPixelBytes * 8;
    for (int y = 0; y < height; ++y) {
        uint8_t* target = RowFromTop(out, y);
        write(sums, n, width, alpha, narrow ? work.Staging() : target);
        if (narrow) NarrowToColour(work.Staging(), width, target);
        if (y + 1 < height) {
            uint8_t* entering = work.Row(y + n);
            frame.BuildRow(y + n, columns, entering);
            update(sums, entering, work.Row(y), columns);
        }
        ReportRowDone(progress, y, height);
    }
    return true;
}

}  // namespace

int BoxSide(int size) { return std::max(size, kMinSide); }

bool BoxBlur(const BoxFrame& frame, int n, DibImage& out, int width, int height, BoxAlpha alpha,
             ImageProgress* progress) {
    if (width <= 0 || height <= 0) return true;
    if (n > kMaxNarrowSide)
        return Run<int64_t>(frame, n, out, width, height, alpha, progress, box_rows::UpdateColumnsScalar<int64_t>,
                            box_rows::WriteRowScalar<int64_t>);
    const BoxRowKernels& kernels = PickBoxRowKernels();
    return Run<int32_t>(frame, n, out, width, height, alpha, progress, kernels.updateColumns, kernels.writeRow);
}

}  // namespace rastrelle
