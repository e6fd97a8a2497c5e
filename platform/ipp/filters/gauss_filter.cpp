// The 3 x 3 Gauss filter by row passes: each output row takes the column sums of its three source
// rows, a pixel beyond each end included, and then their rounded means along the row.
#include "filters/gauss_filter.h"

#include "copy/edge_pixels.h"
#include "core/prefetch.h"
#include "core/roi.h"
#include "filters/row_window.h"

#include <algorithm>
#include <memory>
#include <new>

namespace kxipp {

namespace {

// Column sums of a row of bytes bytes with one pixel of sums before and after it.
class RowSums {
public:
    explicit RowSums(std::ptrdiff_t bytes) : sums_(new (std::nothrow) uint16_t[bytes + 2 * kPixelBytes]) {}
    explicit operator bool() const { return sums_ != nullptr; }
    uint16_t* At(std::ptrdiff_t i) const { return sums_.get() + kPixelBytes + i; }

private:
    std::unique_ptr<uint16_t[]> sums_;
};

}  // namespace

IppStatus GaussOfRing(const GaussRows& passes, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi) {
    const std::ptrdiff_t bytes = std::ptrdiff_t(roi.width) * kPixelBytes;
    const RowSums sums(bytes);
    if (!sums) return ippStsMemAllocErr;
    const bool done = ForEachRowWindow(src, srcStep, dst, dstStep, roi, {1, 1}, [&](const Ipp8u* const* rows, Ipp8u* out) {
        passes.columns(rows[0] - kPixelBytes, rows[1] - kPixelBytes, rows[2] - kPixelBytes, sums.At(-kPixelBytes),
                       bytes + 2 * kPixelBytes);
        passes.rows(sums.At(0), out, bytes);
    });
    return done ? ippStsNoErr : ippStsMemAllocErr;
}

IppStatus GaussOfReplicated(const GaussRows& passes, const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst,
                            int dstStep) {
    const std::ptrdiff_t bytes = std::ptrdiff_t(srcSize.width) * kPixelBytes;
    const RowSums sums(bytes);
    if (!sums) return ippStsMemAllocErr;
    const auto row = [&](int y) { return RowAt(src, srcStep, std::clamp(y, 0, srcSize.height - 1)); };
    for (int y = 0; y < srcSize.height; ++y) {
        Prefetch(row(y + 1 + kRowsAhead), bytes);
        passes.columns(row(y - 1), row(y), row(y + 1), sums.At(0), bytes);
        // The sums of the edge pixels stand for those of the pixels beside them.
        RepeatEdgePixels(sums.At(-kPixelBytes), 1, srcSize.width, 1);
        passes.rows(sums.At(0), RowAt(dst, dstStep, y), bytes);
    }
    return ippStsNoErr;
}

}  // namespace kxipp
