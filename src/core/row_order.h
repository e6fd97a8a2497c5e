// The order in which an operation visits the stored rows of a region.
//
// Rows go from the bottom picture row up, in increasing address order, which the memory
// system serves fastest (rows are stored bottom-up). Only when one pixel block is both read
// and written with the destination region above the source region do they go from the top
// down, so that every source row is read before it is written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rastrelle {

inline bool TopDownRows(const uint8_t* dstBits, const uint8_t* srcBits, int dstTop, int srcTop) {
    return dstBits == srcBits && dstTop < srcTop;
}

// A running row pointer: the first row to visit and the step to the next.
template <class Byte>
struct RowCursor {
    Byte* row;
    ptrdiff_t step;

    void Next() { row += step; }
};

// The cursor over rows picture rows whose top row starts at topRow.
template <class Byte>
RowCursor<Byte> FirstRow(Byte* topRow, int pitch, int rows, bool topDown) {
    if (topDown) return {topRow, -ptrdiff_t{pitch}};
    return {topRow - ptrdiff_t{rows - 1} * pitch, pitch};
}

}  // namespace rastrelle
