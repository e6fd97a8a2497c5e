// The memory of one resampling call: the column table and the row buffers, in one block.
#pragma once

#include "resample/row_ops.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace rastrelle::resample {

class Workspace {
public:
    // A table of `columns` entries and kRows rows of columns x sampleBytes bytes. Memory that
    // cannot be had leaves the workspace not Ready.
    Workspace(int columns, int sampleBytes) {
        const size_t n = static_cast<size_t>(columns);
        const size_t rowBytes = n * static_cast<size_t>(sampleBytes);
        block_.reset(new (std::nothrow) std::byte[n * (2 * sizeof(ptrdiff_t) + sizeof(int16_t)) + kRows * rowBytes]);
        if (!block_) return;
        std::byte* p = block_.get();
        table.count = columns;
        table.pairs = 0;
        table.first = reinterpret_cast<ptrdiff_t*>(p);
        table.second = table.first + n;
        table.frac = reinterpret_cast<int16_t*>(table.second + n);
        uint8_t* rows = reinterpret_cast<uint8_t*>(table.frac + n);
        for (int i = 0; i < kRows; ++i) row[i] = rows + i * rowBytes;
    }

    bool Ready() const { return block_ != nullptr; }

    static constexpr int kRows = 3;
    ColumnTable table{};
    uint8_t* row[kRows] = {};

private:
    std::unique_ptr<std::byte[]> block_;
};

}  // namespace rastrelle::resample
