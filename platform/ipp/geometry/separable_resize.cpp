// The separable resize: the rows and the columns passes in the cheaper order, through a ring of rows.
#include "geometry/separable_resize.h"

#include "core/roi.h"
#include "geometry/resize_passes.h"

#include <vector>

namespace kxipp {

namespace {

// Relative cost of one tap: a horizontal tap gathers a pixel, a vertical tap streams a row.
constexpr double kHorizontalTapCost = 2.0;
constexpr double kVerticalTapCost = 1.0;

std::size_t Samples(int pixels) { return static_cast<std::size_t>(pixels) * 4; }

// Rows first: each output row blends its source rows over the columns the horizontal filter
// reads, then resamples that one intermediate row.
void RowsFirst(const ResizePasses& passes, const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
               const AxisFilter& columns, const AxisFilter& rows) {
    const int origin = columns.start.front();
    const int span = columns.start.back() + columns.taps - origin;
    std::vector<int16_t> blended(Samples(span));
    std::vector<const uint8_t*> taps(static_cast<std::size_t>(rows.stride));
    for (int y = 0; y < rows.count; ++y) {
        for (int k = 0; k < rows.taps; ++k) taps[k] = RowAt(src, srcStep, rows.start[y] + k) + Samples(origin);
        taps.back() = taps[rows.taps - 1];  // an odd count is padded with the last row, weight 0
        passes.widenBlend(taps.data(), rows.WeightsOf(y), rows.stride, blended.data(), static_cast<int>(Samples(span)));
        passes.narrowRow(blended.data(), origin, columns, RowAt(dst, dstStep, rows.first + y) + Samples(columns.first));
    }
}

// Columns first: source rows are resampled horizontally once each into a ring of rows.taps
// rows (windows move forward, so consecutive rows never share a slot), then blended.
void ColumnsFirst(const ResizePasses& passes, const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                  const AxisFilter& columns, const AxisFilter& rows) {
    const std::size_t rowSamples = Samples(columns.count);
    std::vector<int16_t> ring(rowSamples * static_cast<std::size_t>(rows.taps));
    std::vector<int> slotRow(static_cast<std::size_t>(rows.taps), -1);
    std::vector<const int16_t*> taps(static_cast<std::size_t>(rows.stride));
    for (int y = 0; y < rows.count; ++y) {
        for (int k = 0; k < rows.taps; ++k) {
            const int r = rows.start[y] + k;
            const int slot = r % rows.taps;
            int16_t* cached = ring.data() + rowSamples * static_cast<std::size_t>(slot);
            if (slotRow[slot] != r) {
                passes.widenRow(RowAt(src, srcStep, r), 0, columns, cached);
                slotRow[slot] = r;
            }
            taps[k] = cached;
        }
        taps.back() = taps[rows.taps - 1];  // an odd count is padded with the last row, weight 0
        passes.narrowBlend(taps.data(), rows.WeightsOf(y), rows.stride,
                           RowAt(dst, dstStep, rows.first + y) + Samples(columns.first), static_cast<int>(rowSamples));
    }
}

}  // namespace

void ResampleSeparable(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, const AxisFilter& columns,
                       const AxisFilter& rows) {
    const double span = columns.start.back() + columns.taps - columns.start.front();
    const double sourceRows = rows.start.back() + rows.taps - rows.start.front();
    const double rowsFirstCost =
        rows.count * (span * rows.taps * kVerticalTapCost + columns.count * columns.taps * kHorizontalTapCost);
    const double columnsFirstCost = std::min(sourceRows, double(rows.count) * rows.taps) * columns.count *
                                        columns.taps * kHorizontalTapCost +
                                    double(rows.count) * columns.count * rows.taps * kVerticalTapCost;
    const ResizePasses& passes = PickResizePasses();
    if (rowsFirstCost <= columnsFirstCost) {
        RowsFirst(passes, src, srcStep, dst, dstStep, columns, rows);
    } else {
        ColumnsFirst(passes, src, srcStep, dst, dstStep, columns, rows);
    }
}

}  // namespace kxipp
