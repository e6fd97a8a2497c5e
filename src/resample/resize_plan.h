// The walk every resampling kernel shares: which destination samples come from resampled
// rows, and which are exact samples of the source region's last row and column.
#pragma once

#include "resample/fixed_axis.h"
#include "resample/plane_rows.h"
#include "resample/row_ops.h"
#include "resample/row_sampling.h"
#include "resample/workspace.h"

#include <cstring>

namespace rastrelle::resample {

struct ResizePlan {
    AxisMap x;
    AxisMap y;
    int rows;          // destination rows produced by the row source
    int cols;          // columns of each of them
    bool edgeColumn;   // each such row then ends with the source region's last column, nearest in y
    bool closingRow;   // then one row from the source region's last row, nearest in x, ...
    int closingCols;   // ... of this many columns before the source region's bottom-right sample
    int dstX;          // first destination sample and row, in samples of the destination buffer
    int dstY;
};

// Puts values into destination pixels: copies them as they are.
template <int C>
struct CopyStore {
    static constexpr bool kDirect = true;  // values are produced straight into the destination
    static constexpr int kDstBytes = C;
    void Put(uint8_t* dst, const uint8_t* values, int count) const {
        std::memcpy(dst, values, static_cast<size_t>(count) * C);
    }
};

// Runs a plan: the row source Rows produces the resampled rows, the exact samples are read
// from src through layout, and Store puts every value into dst. False, with nothing written,
// when the call's workspace cannot be had.
template <int C, class Rows, class Store>
bool RunPlan(const ResizePlan& plan, Rows& rows, const PlaneRows& src, SourceLayout layout, const PlaneRows& dst,
             Store& store) {
    Workspace workspace(plan.cols, C);
    if (!workspace.Ready()) return false;
    const ColumnTable& table = workspace.table;
    uint8_t* staging = workspace.row[0];
    FillColumns(workspace.table, plan.x, layout, C);
    rows.Begin(workspace);
    const auto target = [&](int row, int col) {
        return dst.Row(plan.dstY + int64_t{row}) + ptrdiff_t{plan.dstX + col} * Store::kDstBytes;
    };
    for (int k = 0; k < plan.rows; ++k) {
        uint8_t* to = target(k, 0);
        uint8_t* out = Store::kDirect ? to : staging;
        rows.Produce(k, table, out);
        if (!Store::kDirect) store.Put(to, out, table.count);
    }
    const uint8_t* lastRow = src.Row(plan.y.LastSample());
    const ptrdiff_t lastCol = layout.Offset(plan.x.LastSample());
    if (plan.edgeColumn) {
        for (int k = 0; k < plan.rows; ++k) store.Put(target(k, plan.cols), src.Row(plan.y.At(k).first) + lastCol, 1);
    }
    if (plan.closingRow) {
        GatherRow<C>(lastRow, table.first, plan.closingCols, staging);
        store.Put(target(plan.rows, 0), staging, plan.closingCols);
        store.Put(target(plan.rows, plan.closingCols), lastRow + lastCol, 1);
    }
    return true;
}

// The plan of the bottom-up bitmap kernels: rows 0 .. h - 2 resampled in columns 0 .. w - 2,
// each ending on the source region's last column; then the last row nearest in x from the
// source region's last row; then the bottom-right corner.
inline ResizePlan BitmapPlan(const IMG_PARAM& src, const IMG_PARAM& dst) {
    const int w = dst.nRoiWidth;
    const int h = dst.nRoiHeight;
    return {MakeAxis(src.nRoiX, src.nRoiWidth, w), MakeAxis(src.nRoiY, src.nRoiHeight, h), h - 1, w - 1, true, true,
            w - 1, dst.nRoiX, dst.nRoiY};
}

// A plan run with the row source Rows (NearestRows or BilinearRows).
template <template <int> class Rows, int C, class Store>
bool RunRows(const ResizePlan& plan, const PlaneRows& src, SourceLayout layout, const PlaneRows& dst, Store store) {
    Rows<C> rows(src, plan.y);
    return RunPlan<C>(plan, rows, src, layout, dst, store);
}

// A bitmap kernel over bottom-up buffers.
template <template <int> class Rows, int C, class Store>
bool ResizeBitmap(const IMG_PARAM& src, IMG_PARAM& dst, SourceLayout layout, Store store) {
    return RunRows<Rows, C>(BitmapPlan(src, dst), PlaneRows::BottomUp(src), layout, PlaneRows::BottomUp(dst), store);
}

// A plane kernel over top-down byte planes.
template <template <int> class Rows>
bool ResizePlane(const ResizePlan& plan, const IMG_PARAM& src, IMG_PARAM& dst) {
    return RunRows<Rows, 1>(plan, PlaneRows::TopDown(src), kByteSample, PlaneRows::TopDown(dst), CopyStore<1>{});
}

}  // namespace rastrelle::resample
