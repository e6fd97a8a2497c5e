// Opening, closing and gradient in one pass down the region: each row of the first stage is made
// into a ring of rows when the second stage first needs it, so no whole bordered copy of the
// source or of the stage between is ever made. The replicated border is read by clamping rows and
// widening each row by its edge pixels.
#include "ipp_morph_adv.h"

#include "copy/edge_pixels.h"
#include "core/prefetch.h"
#include "filters/filter_args.h"
#include "filters/row_window.h"
#include "morphology/pick_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

using kxipp::kPixelBytes;
using kxipp::RowAt;

namespace {

// count rows of rowBytes bytes each.
struct Rows {
    std::unique_ptr<Ipp8u[]> bytes;
    std::size_t rowBytes = 0;

    bool Allocate(std::size_t size, int count) {
        rowBytes = size;
        bytes.reset(new (std::nothrow) Ipp8u[std::max<std::size_t>(size * std::size_t(count), 1)]);
        return bytes != nullptr;
    }
    Ipp8u* Row(int i) const { return bytes.get() + rowBytes * std::size_t(i); }
};

}  // namespace

struct IppiMorphAdvState {
    IppiSize roi;
    IppiSize mask;
    IppiPoint anchor;
    std::vector<IppiPoint> cells;  // in row order
    bool wholeMask;                // every cell of the mask belongs to the element: the picks are separable
    Rows stage;                    // the first stage's row k in slot k % mask.height
    Rows source;                   // source row r in slot r % mask.height, when the source is the destination
    Rows widened;                  // two rows widened by the mask, their edge pixels repeated
    Rows eroded;                   // the gradient's eroded row
    std::vector<const Ipp8u*> window;  // the rows a row of a stage reads, one per mask row
};

namespace {

IppStatus CheckRegionArgs(const Ipp8u* src, int srcStep, const Ipp8u* dst, int dstStep, IppiSize roi,
                          IppiBorderType border, const IppiMorphAdvState* state) {
    if (!src || !dst || !state) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roi) || roi.width > state->roi.width || roi.height > state->roi.height) return ippStsSizeErr;
    const int64_t rowBytes = int64_t{roi.width} * kPixelBytes;
    if (srcStep < rowBytes || dstStep < rowBytes) return ippStsStepErr;
    if (border != ippBorderRepl) return ippStsBadArgErr;
    return ippStsNoErr;
}

// One row of a stage: out[x] is the pick over the element's cells (i, j) of pixel
// x + i - anchor.x (held to [0, width)) of window[j].
void StageRow(IppiMorphAdvState& state, const kxipp::PickRows& pick, int width, Ipp8u* out) {
    const int left = state.anchor.x, right = state.mask.width - 1 - state.anchor.x;
    const std::ptrdiff_t bytes = std::ptrdiff_t{kPixelBytes} * width;
    Ipp8u* const widened = state.widened.Row(0);
    Ipp8u* const inside = widened + kPixelBytes * left;
    if (state.wholeMask) {
        pick.down(state.window.data(), state.mask.height, inside, bytes);
        kxipp::RepeatEdgePixels(widened, left, width, right);
        pick.across(widened, state.mask.width, out, bytes);
        return;
    }
    int widenedRow = -1;
    for (const IppiPoint& cell : state.cells) {
        if (cell.y != widenedRow) {
            std::memcpy(inside, state.window[cell.y], bytes);
            kxipp::RepeatEdgePixels(widened, left, width, right);
            widenedRow = cell.y;
        }
        const Ipp8u* in = widened + kPixelBytes * cell.x;
        if (&cell == &state.cells.front()) {
            std::memcpy(out, in, bytes);
        } else {
            const Ipp8u* const both[2] = {out, in};
            pick.down(both, 2, out, bytes);
        }
    }
}

// The gradient's row for an element of the whole mask: both picks down the window at once, then
// across.
void GradientRow(IppiMorphAdvState& state, const kxipp::MorphRows& kernels, int width, Ipp8u* out) {
    const int left = state.anchor.x, right = state.mask.width - 1 - state.anchor.x;
    Ipp8u* const low = state.widened.Row(0);
    Ipp8u* const high = state.widened.Row(1);
    kernels.downBoth(state.window.data(), state.mask.height, low + kPixelBytes * left, high + kPixelBytes * left,
                     std::ptrdiff_t{kPixelBytes} * width);
    kxipp::RepeatEdgePixels(low, left, width, right);
    kxipp::RepeatEdgePixels(high, left, width, right);
    kernels.acrossDifference(high, low, state.mask.width, out, std::ptrdiff_t{kPixelBytes} * width);
}

// The source rows as the stages read them: in place, or copied into the state's ring when the
// destination is the source (a row is copied before the destination row it lies in is written).
class SourceRows {
public:
    SourceRows(IppiMorphAdvState& state, const Ipp8u* src, int step, bool copy)
        : state_(state), src_(src), step_(step), copy_(copy) {}

    // Row r; rows are asked for in an order whose highest row only grows, each within the mask's
    // height of it.
    const Ipp8u* Row(int r, int width) {
        if (!copy_) return RowAt(src_, step_, r);
        const int slots = state_.mask.height;
        for (; loaded_ <= r; ++loaded_) {
            std::memcpy(state_.source.Row(loaded_ % slots), RowAt(src_, step_, loaded_), kxipp::RowBytesC4(width));
        }
        return state_.source.Row(r % slots);
    }

    // Asks for row r (held to the last of height rows) ahead of its use.
    void Prefetch(int r, int height, int width) const {
        kxipp::Prefetch(RowAt(src_, step_, std::min(r, height - 1)), std::ptrdiff_t(kxipp::RowBytesC4(width)));
    }

private:
    IppiMorphAdvState& state_;
    const Ipp8u* src_;
    int step_;
    bool copy_;
    int loaded_ = 0;
};

// Points the state's window at the rows first - anchor.y .. of a stage, held to [0, height).
template <typename RowOf>
void Window(IppiMorphAdvState& state, int first, int height, RowOf&& rowOf) {
    for (int j = 0; j < state.mask.height; ++j) state.window[j] = rowOf(std::clamp(first - state.anchor.y + j, 0, height - 1));
}

// Asks for the destination row kRowsAhead rows after y.
void PrefetchDestination(Ipp8u* dst, int dstStep, IppiSize roi, int y) {
    const int ahead = std::min(y + kxipp::kRowsAhead, roi.height - 1);
    kxipp::Prefetch(RowAt(dst, dstStep, ahead), std::ptrdiff_t(kxipp::RowBytesC4(roi.width)));
}

void TwoStages(IppiMorphAdvState& state, const kxipp::PickRows& first, const kxipp::PickRows& second,
               SourceRows& source, Ipp8u* dst, int dstStep, IppiSize roi) {
    const int below = state.mask.height - 1 - state.anchor.y;
    const int slots = state.mask.height;
    int made = 0;  // stage rows made so far
    for (int y = 0; y < roi.height; ++y) {
        PrefetchDestination(dst, dstStep, roi, y);
        for (; made <= std::min(roi.height - 1, y + below); ++made) {
            source.Prefetch(made + below + kxipp::kRowsAhead, roi.height, roi.width);
            Window(state, made, roi.height, [&](int r) { return source.Row(r, roi.width); });
            StageRow(state, first, roi.width, state.stage.Row(made % slots));
        }
        Window(state, y, roi.height, [&](int r) { return static_cast<const Ipp8u*>(state.stage.Row(r % slots)); });
        StageRow(state, second, roi.width, RowAt(dst, dstStep, y));
    }
}

void Gradient(IppiMorphAdvState& state, const kxipp::MorphRows& kernels, SourceRows& source, Ipp8u* dst,
              int dstStep, IppiSize roi) {
    const std::ptrdiff_t bytes = std::ptrdiff_t{kPixelBytes} * roi.width;
    Ipp8u* const eroded = state.eroded.Row(0);
    const int below = state.mask.height - 1 - state.anchor.y;
    for (int y = 0; y < roi.height; ++y) {
        PrefetchDestination(dst, dstStep, roi, y);
        source.Prefetch(y + below + kxipp::kRowsAhead, roi.height, roi.width);
        Window(state, y, roi.height, [&](int r) { return source.Row(r, roi.width); });
        Ipp8u* out = RowAt(dst, dstStep, y);
        if (state.wholeMask) {
            GradientRow(state, kernels, roi.width, out);
            continue;
        }
        StageRow(state, kernels.min, roi.width, eroded);
        StageRow(state, kernels.max, roi.width, out);
        kernels.subtract(out, eroded, out, bytes);
    }
}

enum class Sequence { Open, Close, Gradient };

void RunFrom(Sequence sequence, IppiMorphAdvState& state, SourceRows& source, Ipp8u* dst, int dstStep,
             IppiSize roi) {
    const kxipp::MorphRows& kernels = kxipp::PickMorphRows();
    switch (sequence) {
        case Sequence::Open:
            TwoStages(state, kernels.min, kernels.max, source, dst, dstStep, roi);
            break;
        case Sequence::Close:
            TwoStages(state, kernels.max, kernels.min, source, dst, dstStep, roi);
            break;
        case Sequence::Gradient:
            Gradient(state, kernels, source, dst, dstStep, roi);
            break;
    }
}

IppStatus Run(Sequence sequence, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi,
              IppiBorderType border, IppiMorphAdvState* state) {
    const IppStatus status = CheckRegionArgs(src, srcStep, dst, dstStep, roi, border, state);
    if (status != ippStsNoErr) return status;
    if (!kxipp::MayOverlap(src, srcStep, dst, dstStep, roi, {0, 0})) {
        SourceRows source(*state, src, srcStep, false);
        RunFrom(sequence, *state, source, dst, dstStep, roi);
    } else if (src == dst && srcStep == dstStep) {
        SourceRows source(*state, src, srcStep, true);
        RunFrom(sequence, *state, source, dst, dstStep, roi);
    } else {
        // Regions that overlap otherwise: the whole source is read from a copy.
        const std::size_t rowBytes = kxipp::RowBytesC4(roi.width);
        const std::unique_ptr<Ipp8u[]> copy(new (std::nothrow) Ipp8u[rowBytes * std::size_t(roi.height)]);
        if (!copy) return ippStsMemAllocErr;
        for (int y = 0; y < roi.height; ++y) std::memcpy(copy.get() + rowBytes * y, RowAt(src, srcStep, y), rowBytes);
        SourceRows source(*state, copy.get(), static_cast<int>(rowBytes), false);
        RunFrom(sequence, *state, source, dst, dstStep, roi);
    }
    return ippStsNoErr;
}

}  // namespace

IppStatus ippiMorphAdvInitAlloc_8u_C4R(IppiMorphAdvState** ppState, IppiSize roiSize, const Ipp8u* pMask,
                                       IppiSize maskSize, IppiPoint anchor) {
    if (!ppState || !pMask) return ippStsNullPtrErr;
    if (roiSize.width <= 0 || kxipp::IsEmpty(maskSize)) return ippStsSizeErr;
    const IppStatus status = kxipp::CheckMask(maskSize, anchor, false);
    if (status != ippStsNoErr) return status;

    std::unique_ptr<IppiMorphAdvState> state(new (std::nothrow) IppiMorphAdvState{
        roiSize, maskSize, anchor, {}, false, {}, {}, {}, {}, {}});
    if (!state) return ippStsMemAllocErr;
    for (int j = 0; j < maskSize.height; ++j)
        for (int i = 0; i < maskSize.width; ++i)
            if (pMask[std::size_t(j) * maskSize.width + i]) state->cells.push_back({i, j});
    if (state->cells.empty()) return ippStsZeroMaskValuesErr;
    state->wholeMask = state->cells.size() == std::size_t(maskSize.width) * std::size_t(maskSize.height);
    const int64_t widenedBytes = (int64_t{roiSize.width} + maskSize.width - 1) * kPixelBytes;
    if (widenedBytes > INT32_MAX) return ippStsMemAllocErr;
    const std::size_t rowBytes = kxipp::RowBytesC4(roiSize.width);
    try {
        state->window.resize(std::size_t(maskSize.height));
    } catch (const std::bad_alloc&) {
        return ippStsMemAllocErr;
    }
    if (!state->stage.Allocate(rowBytes, maskSize.height) || !state->source.Allocate(rowBytes, maskSize.height) ||
        !state->widened.Allocate(std::size_t(widenedBytes), 2) || !state->eroded.Allocate(rowBytes, 1)) {
        return ippStsMemAllocErr;
    }
    *ppState = state.release();
    return ippStsNoErr;
}

IppStatus ippiMorphAdvFree(IppiMorphAdvState* pState) {
    if (!pState) return ippStsNullPtrErr;
    delete pState;
    return ippStsNoErr;
}

IppStatus ippiMorphOpenBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                     IppiBorderType borderType, IppiMorphAdvState* pState) {
    return Run(Sequence::Open, pSrc, srcStep, pDst, dstStep, roiSize, borderType, pState);
}

IppStatus ippiMorphCloseBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                      IppiBorderType borderType, IppiMorphAdvState* pState) {
    return Run(Sequence::Close, pSrc, srcStep, pDst, dstStep, roiSize, borderType, pState);
}

IppStatus ippiMorphGradientBorder_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                         IppiBorderType borderType, IppiMorphAdvState* pState) {
    return Run(Sequence::Gradient, pSrc, srcStep, pDst, dstStep, roiSize, borderType, pState);
}
