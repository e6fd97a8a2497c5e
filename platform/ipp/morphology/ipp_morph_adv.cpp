#include "ipp_morph_adv.h"

#include "ipp_border_copy.h"
#include "filters/filter_args.h"
#include "morphology/min_max.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

using kxipp::RowAt;

namespace {

constexpr int kPixelBytes = 4;

// A block of 4-byte pixels with rows step bytes apart.
struct Block {
    std::unique_ptr<Ipp8u[]> bytes;
    int step = 0;

    bool Allocate(int64_t width, int64_t height) {
        const int64_t rowBytes = width * kPixelBytes;
        if (rowBytes > INT32_MAX) return false;
        step = static_cast<int>(std::max<int64_t>(rowBytes, 1));
        bytes.reset(new (std::nothrow) Ipp8u[std::size_t(step) * std::size_t(std::max<int64_t>(height, 1))]);
        return bytes != nullptr;
    }
};

}  // namespace

struct IppiMorphAdvState {
    IppiSize roi;
    IppiSize mask;
    IppiPoint anchor;
    std::vector<IppiPoint> cells;
    bool wholeMask;  // every cell of the mask belongs to the element: the picks are separable
    Block bordered;  // a region with the element's reach around it, replicated
    Block stage;     // a region between the two passes
    Block row;       // one bordered row: the picks down the mask's rows
};

namespace {

enum class Sequence { Open, Close, Gradient };

IppStatus CheckRegionArgs(const Ipp8u* src, int srcStep, const Ipp8u* dst, int dstStep, IppiSize roi,
                          IppiBorderType border, const IppiMorphAdvState* state) {
    if (!src || !dst || !state) return ippStsNullPtrErr;
    if (kxipp::IsEmpty(roi) || roi.width > state->roi.width || roi.height > state->roi.height) return ippStsSizeErr;
    const int64_t rowBytes = int64_t{roi.width} * kPixelBytes;
    if (srcStep < rowBytes || dstStep < rowBytes) return ippStsStepErr;
    if (border != ippBorderRepl) return ippStsBadArgErr;
    return ippStsNoErr;
}

// Copies the region into the state's bordered block, its edge replicated over the element's reach.
void Border(IppiMorphAdvState& state, const Ipp8u* src, int srcStep, IppiSize roi) {
    const IppiSize widened{roi.width + state.mask.width - 1, roi.height + state.mask.height - 1};
    ippiCopyReplicateBorder_8u_C4R(src, srcStep, roi, state.bordered.bytes.get(), state.bordered.step, widened,
                                   state.anchor.y, state.anchor.x);
}

// Picks over the element's cells of the bordered block into the region of dst.
template <typename Pick>
void ApplyCells(const IppiMorphAdvState& state, Ipp8u* dst, int dstStep, IppiSize roi) {
    const Pick pick;
    const std::size_t bytes = kxipp::RowBytesC4(roi.width);
    for (int y = 0; y < roi.height; ++y) {
        Ipp8u* out = RowAt(dst, dstStep, y);
        bool first = true;
        for (const IppiPoint& cell : state.cells) {
            const Ipp8u* in = RowAt(state.bordered.bytes.get(), state.bordered.step, y + cell.y) + kPixelBytes * cell.x;
            if (first) {
                std::copy_n(in, bytes, out);
                first = false;
            } else {
                for (std::size_t i = 0; i < bytes; ++i) out[i] = pick(out[i], in[i]);
            }
        }
    }
}

// The same for an element of the whole mask: down the mask's rows, then across its columns.
template <typename Pick>
void ApplyWholeMask(const IppiMorphAdvState& state, Ipp8u* dst, int dstStep, IppiSize roi) {
    const Pick pick;
    const std::size_t bytes = kxipp::RowBytesC4(roi.width);
    const std::size_t span = kxipp::RowBytesC4(roi.width + state.mask.width - 1);
    Ipp8u* const column = state.row.bytes.get();
    for (int y = 0; y < roi.height; ++y) {
        std::copy_n(RowAt(state.bordered.bytes.get(), state.bordered.step, y), span, column);
        for (int j = 1; j < state.mask.height; ++j) {
            const Ipp8u* in = RowAt(state.bordered.bytes.get(), state.bordered.step, y + j);
            for (std::size_t i = 0; i < span; ++i) column[i] = pick(column[i], in[i]);
        }
        Ipp8u* out = RowAt(dst, dstStep, y);
        std::copy_n(column, bytes, out);
        for (int k = 1; k < state.mask.width; ++k) {
            const Ipp8u* in = column + kPixelBytes * k;
            for (std::size_t i = 0; i < bytes; ++i) out[i] = pick(out[i], in[i]);
        }
    }
}

template <typename Pick>
void Apply(const IppiMorphAdvState& state, Ipp8u* dst, int dstStep, IppiSize roi) {
    if (state.wholeMask) {
        ApplyWholeMask<Pick>(state, dst, dstStep, roi);
    } else {
        ApplyCells<Pick>(state, dst, dstStep, roi);
    }
}

template <typename FirstPick, typename SecondPick>
void RunTwoPasses(IppiMorphAdvState& state, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi) {
    Border(state, src, srcStep, roi);
    Apply<FirstPick>(state, state.stage.bytes.get(), state.stage.step, roi);
    Border(state, state.stage.bytes.get(), state.stage.step, roi);
    Apply<SecondPick>(state, dst, dstStep, roi);
}

void RunGradient(IppiMorphAdvState& state, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi) {
    Border(state, src, srcStep, roi);
    Apply<kxipp::Minimum>(state, state.stage.bytes.get(), state.stage.step, roi);
    Apply<kxipp::Maximum>(state, dst, dstStep, roi);
    const std::size_t bytes = kxipp::RowBytesC4(roi.width);
    for (int y = 0; y < roi.height; ++y) {
        Ipp8u* out = RowAt(dst, dstStep, y);
        const Ipp8u* eroded = RowAt(state.stage.bytes.get(), state.stage.step, y);
        for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<Ipp8u>(out[i] - eroded[i]);
    }
}

IppStatus Run(Sequence sequence, const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi,
              IppiBorderType border, IppiMorphAdvState* state) {
    const IppStatus status = CheckRegionArgs(src, srcStep, dst, dstStep, roi, border, state);
    if (status != ippStsNoErr) return status;
    switch (sequence) {
        case Sequence::Open:
            RunTwoPasses<kxipp::Minimum, kxipp::Maximum>(*state, src, srcStep, dst, dstStep, roi);
            break;
        case Sequence::Close:
            RunTwoPasses<kxipp::Maximum, kxipp::Minimum>(*state, src, srcStep, dst, dstStep, roi);
            break;
        case Sequence::Gradient:
            RunGradient(*state, src, srcStep, dst, dstStep, roi);
            break;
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

    std::unique_ptr<IppiMorphAdvState> state(new (std::nothrow)
                                                 IppiMorphAdvState{roiSize, maskSize, anchor, {}, false, {}, {}, {}});
    if (!state) return ippStsMemAllocErr;
    for (int j = 0; j < maskSize.height; ++j)
        for (int i = 0; i < maskSize.width; ++i)
            if (pMask[std::size_t(j) * maskSize.width + i]) state->cells.push_back({i, j});
    if (state->cells.empty()) return ippStsZeroMaskValuesErr;
    state->wholeMask = state->cells.size() == std::size_t(maskSize.width) * std::size_t(maskSize.height);
    const int64_t height = std::max(roiSize.height, 0);
    const int64_t borderedWidth = int64_t{roiSize.width} + maskSize.width - 1;
    if (!state->bordered.Allocate(borderedWidth, height + maskSize.height - 1) ||
        !state->stage.Allocate(roiSize.width, height) || !state->row.Allocate(borderedWidth, 1)) {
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
