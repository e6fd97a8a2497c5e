#include <rastrelle/fills_blits.h>

#include "core/handle_image.h"
#include "core/pixel_access.h"

#include <cstdint>

using namespace rastrelle;

namespace {

bool CheckerboardAccepted(void* handle, int cellW, int cellH) {
    return handle && Is32Bit(*AsImage(handle)) && cellW > 0 && cellH > 0;
}

// The cells along one axis, starting at a position with a counter whose parity selects the
// colour.
struct CellRun {
    int64_t position;
    int64_t index;
};

// Where a walk from start in steps of cell reaches its first cell that does not end before 0;
// the cells skipped still count.
CellRun FirstVisibleCell(int64_t start, int64_t cell) {
    const int64_t skipped = start + cell < 0 ? (-start - 1) / cell : 0;
    return {start + skipped * cell, skipped};
}

// A positive offset moves back by an even number of cells to a start in [-2 cell, 0), so that
// the parity of the cell at the offset is kept.
int64_t CheckerStart(int offset, int cell) {
    if (offset <= 0) return offset;
    const int64_t pair = 2 * int64_t{cell};
    return offset - (2 * (offset / pair) + 2) * cell;
}

}  // namespace

int DIFillPatchColor32(void* handle, int cellW, int cellH, unsigned int colour1, unsigned int colour2) {
    if (!CheckerboardAccepted(handle, cellW, cellH)) return 0;
    const auto& image = *AsImage(handle);
    const int64_t columns = (int64_t{cellW} + ImageWidth(image) - 1) / cellW;
    const int64_t rows = (int64_t{cellH} + ImageHeight(image) - 1) / cellH;
    for (int64_t r = 0; r < rows; ++r) {
        for (int64_t c = 0; c < columns; ++c) {
            DIFillColor32Ex(handle, r % 2 == c % 2 ? colour1 : colour2, static_cast<int>(c * cellW),
                            static_cast<int>(r * cellH), cellW, cellH);
        }
    }
    return 1;
}

int DIFillPatchColor32Ex(void* handle, int cellW, int cellH, unsigned int colour1, unsigned int colour2, int offX,
                         int offY) {
    if (!CheckerboardAccepted(handle, cellW, cellH)) return 0;
    const auto& image = *AsImage(handle);
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    const CellRun firstColumn = FirstVisibleCell(CheckerStart(offX, cellW), cellW);
    for (CellRun row = FirstVisibleCell(CheckerStart(offY, cellH), cellH); row.position < height;
         row.position += cellH, ++row.index) {
        for (CellRun cell = firstColumn; cell.position < width; cell.position += cellW, ++cell.index) {
            // Visible cells start after -cell and before the image's far edge, inside int.
            DIFillColor32Ex(handle, row.index % 2 == cell.index % 2 ? colour1 : colour2,
                            static_cast<int>(cell.position), static_cast<int>(row.position), cellW, cellH);
        }
    }
    return 1;
}
