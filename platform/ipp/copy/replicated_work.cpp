// The work image of a filter over a replicated border, and the refusals of making and filling it.
#include "copy/replicated_work.h"

#include "copy/border_copy_args.h"
#include "core/image_step.h"
#include "filters/row_window.h"
#include "ipp_border_copy.h"
#include "ipp_core.h"

#include <cstdint>

namespace kxipp {

// Sizes and fills a work image that extends the source by columns and rows on every side, and can
// tell beforehand with which status that would be refused. CheckReplicatedWork adds the borders in
// 64 bits; the ReplicatedWork constructor adds them in int and drops the copy's status, so it
// relies on arguments that have passed.
WorkRefusal CheckReplicatedWork(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows) {
    const int64_t width = int64_t{srcSize.width} + 2 * int64_t{columns};
    const int64_t height = int64_t{srcSize.height} + 2 * int64_t{rows};
    const int64_t step = ImageBlockStep(width, height, kPixelBytes);
    if (step == 0) return {ippStsErr, 0};
    const Ipp8u standIn = 0;  // where the work image would be: never null once it is made
    // A nonzero step means the whole block is at most INT32_MAX bytes, so both sides fit an int.
    const IppiSize wide{static_cast<int>(width), static_cast<int>(height)};
    return {CheckBorderCopy(src, srcStep, srcSize, &standIn, static_cast<int>(step), wide, rows, columns),
            static_cast<int>(step)};
}

bool Disjoint(const Ipp8u* src, int srcStep, IppiSize srcSize, const Ipp8u* dst, int dstStep, IppiSize dstSize) {
    const ByteSpan read = SpanOf(src, srcStep, srcSize, {0, 0});
    const ByteSpan written = SpanOf(dst, dstStep, dstSize, {0, 0});
    // Spans that merely touch, one ending where the other begins, count as disjoint.
    return written.end <= read.begin || read.end <= written.begin;
}

ReplicatedWork::ReplicatedWork(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows)
    : block_(nullptr, ippiFree) {
    const IppiSize wide{srcSize.width + 2 * columns, srcSize.height + 2 * rows};
    block_.reset(ippiMalloc_8u_C4(wide.width, wide.height, &step_));
    // region_ stays null and the bool conversion gives false.
    if (!block_) return;
    ippiCopyReplicateBorder_8u_C4R(src, srcStep, srcSize, block_.get(), step_, wide, rows, columns);
    region_ = block_.get() + std::ptrdiff_t(rows) * step_ + std::ptrdiff_t(columns) * kPixelBytes;
}

}  // namespace kxipp
