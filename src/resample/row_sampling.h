// How a kernel produces the samples of one destination row from its source: the column
// table, and the nearest or bilinear row sources.
#pragma once

#include "resample/fixed_axis.h"
#include "resample/plane_rows.h"
#include "resample/row_ops.h"
#include "resample/workspace.h"

#include <cstring>
#include <utility>

namespace rastrelle::resample {

// Where a kernel finds the value of source pixel x in a row: byte x * bytesPerPixel + valueByte.
struct SourceLayout {
    int bytesPerPixel;
    int valueByte;

    ptrdiff_t Offset(int x) const { return static_cast<ptrdiff_t>(x) * bytesPerPixel + valueByte; }
};

inline constexpr SourceLayout kWholePixel32{4, 0};
inline constexpr SourceLayout kByteSample{1, 0};

// The destination columns sampled along x, for rows of samples of sampleBytes bytes.
inline void FillColumns(ColumnTable& table, const AxisMap& x, SourceLayout layout, int sampleBytes) {
    const bool packed = layout.bytesPerPixel == sampleBytes;
    table.pairs = 0;
    for (int i = 0; i < table.count; ++i) {
        const AxisSample s = x.At(i);
        table.first[i] = layout.Offset(s.first);
        table.second[i] = layout.Offset(s.second);
        // Blending a sample with itself gives the sample whatever the weight.
        table.frac[i] = static_cast<int16_t>(s.second == s.first ? 0 : s.frac);
        if (packed && s.first < x.LastSample()) table.pairs = i + 1;
    }
}

// Every sample of a row the nearest one: the source row at the row's position, the column
// at each column's position.
template <int C>
class NearestRows {
public:
    NearestRows(const PlaneRows& src, const AxisMap& y) : src_(src), y_(y) {}

    void Begin(Workspace&) {}
    void Produce(int k, const ColumnTable& table, uint8_t* out) {
        GatherRow<C>(src_.Row(y_.At(k).first), table.first, table.count, out);
    }

private:
    PlaneRows src_;
    AxisMap y_;
};

// Bilinear samples. Rows blended along x are kept for the next destination row, which in
// most scalings reads one or both of them again.
template <int C>
class BilinearRows {
public:
    BilinearRows(const PlaneRows& src, const AxisMap& y) : src_(src), y_(y) {}

    // Two rows of the workspace hold the rows blended along x.
    void Begin(Workspace& workspace) {
        rows_[0] = workspace.row[1];
        rows_[1] = workspace.row[2];
    }
    void Produce(int k, const ColumnTable& table, uint8_t* out) {
        const AxisSample s = y_.At(k);
        const uint8_t* top = Interpolated(0, s.first, table);
        if (s.frac == 0) {
            std::memcpy(out, top, static_cast<size_t>(table.count) * C);
            return;
        }
        BlendRows<C>(top, Interpolated(1, s.second, table), s.frac, table.count, out);
    }

private:
    static constexpr int64_t kNone = -1;

    const uint8_t* Interpolated(int slot, int y, const ColumnTable& table) {
        if (key_[slot] == y) return rows_[slot];
        if (slot == 0 && key_[1] == y) {
            std::swap(rows_[0], rows_[1]);
            std::swap(key_[0], key_[1]);
            return rows_[0];
        }
        InterpolateRow<C>(src_.Row(y), table, rows_[slot]);
        key_[slot] = y;
        return rows_[slot];
    }

    PlaneRows src_;
    AxisMap y_;
    int64_t key_[2] = {kNone, kNone};
    uint8_t* rows_[2] = {};
};

}  // namespace rastrelle::resample
