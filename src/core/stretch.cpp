#include <rastrelle/geometry.h>

#include "core/outside_colour.h"
#include "core/pixel_rows.h"
#include "core/source_snapshot.h"

#include <cstring>
#include <vector>

using namespace rastrelle;

namespace {

// Source index i * size / count for i = 0 .. count - 1, from a running sum (64 bits, so the
// products never overflow).
std::vector<int> NearestIndices(int size, int count) {
    std::vector<int> indices(count);
    int64_t sum = 0;
    for (int& index : indices) {
        index = static_cast<int>(sum / count);
        sum += size;
    }
    return indices;
}

// A destination row from a source row through the column table.
void StretchRow(uint8_t* out, const uint8_t* in, const std::vector<int>& columns) {
    for (const int sx : columns) {
        std::memcpy(out, in + static_cast<intptr_t>(sx) * 4, 4);
        out += 4;
    }
}

void FillRow(uint8_t* out, int width, const Bgra& colour) {
    for (int c = 0; c < width; ++c) StoreBgra(out + static_cast<intptr_t>(c) * 4, colour);
}

// dst is newW x newH (both at least 1). Destination rows that take the same source row as the
// row above are copies of it.
void StretchPixels(DibImage& dst, const DibImage& src, int newW, int newH) {
    const int width = ImageWidth(src);
    const int height = ImageHeight(src);
    const PixelRows32 out(dst);
    if (width == 0 || height == 0) {
        for (int r = 0; r < newH; ++r) FillRow(out.Row(r), newW, kTransparentWhite);
        return;
    }
    const PixelRows32 in(src);
    const std::vector<int> columns = NearestIndices(width, newW);
    const std::vector<int> rows = NearestIndices(height, newH);
    const size_t rowBytes = static_cast<size_t>(newW) * 4;
    for (int r = 0; r < newH; ++r) {
        if (r > 0 && rows[r] == rows[r - 1])
            std::memcpy(out.Row(r), out.Row(r - 1), rowBytes);
        else
            StretchRow(out.Row(r), in.Row(rows[r]), columns);
    }
}

}  // namespace

int Stretch(DibImage& dst, DibImage& src, int newW, int newH) {
    if (!Is32Bit(src)) return 0;
    const SourceSnapshot snapshot(dst, src);
    if (!snapshot.Get() || !dst.Create(newW, newH, 32)) return 0;
    if (newW <= 0 || newH <= 0) return 1;
    StretchPixels(dst, *snapshot.Get(), newW, newH);
    return 1;
}

int StretchSmooth(DibImage& dst, DibImage& src, int newW, int newH) { return Stretch(dst, src, newW, newH); }
