// Box filters by running sums: the sums of each source column over the mask's rows move down one
// row per output row, and the window over those column sums moves right one pixel per output pixel.
// This plain form is the reference; the vector forms run the row passes of filters/box_filter.h
// for the masks they take, and the replicated form reads its source through the edge there.
#include "ipp_filter_box.h"

#include <kxipp/forms.h>

#include "copy/replicated_work.h"
#include "core/exact_divider.h"
#include "filters/box_filter.h"
#include "filters/filter_args.h"

#include <cstdint>
#include <memory>
#include <new>

using kxipp::RowAt;

namespace {

// Masks of more cells than this cannot lie over any addressable source, and their sums would need
// more than 62 bits.
constexpr int kMaxMaskCellBits = 54;
// Rounded sums of n bytes stay below 256 n.
constexpr int kSumBitsOverCells = 8;

// The caller supplies roi.width + mask.width - 1 column sums per channel and a divider wide enough
// for the rounded window sum. Both main loops write before they test for the end, so the region
// must be at least one pixel each way. A source row is read when it enters the mask and again when
// it leaves, so it has to keep its bytes in between.
template <int Channels, typename ColumnSum, typename Divider>
void FilterRows(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask, IppiPoint anchor,
                ColumnSum* columns, Divider divide) {
    // Adding half the cell count before dividing rounds to nearest: for a 3 x 3 mask half is 4, so
    // a sum of 94 gives 98 / 9 = 10 and 95 gives 99 / 9 = 11.
    const auto half = typename Divider::Dividend(uint64_t(mask.width) * uint64_t(mask.height) / 2);
    // Ten output pixels under a mask 3 wide touch 12 source columns, which is 48 sums with four
    // channels.
    const std::ptrdiff_t spanBytes = (std::ptrdiff_t(roi.width) + mask.width - 1) * Channels;
    const Ipp8u* first = src - std::ptrdiff_t(anchor.x) * Channels;

    // The array arrives uninitialised from FilterWithSums, and the loop below only adds to it.
    for (std::ptrdiff_t i = 0; i < spanBytes; ++i) columns[i] = 0;
    for (int j = 0; j < mask.height; ++j) {
        const Ipp8u* row = RowAt(first, srcStep, j - anchor.y);
        for (std::ptrdiff_t i = 0; i < spanBytes; ++i) columns[i] += row[i];
    }
    for (int y = 0;; ++y) {
        Ipp8u* out = RowAt(dst, dstStep, y);
        // Rebuilt for each row, because the row before left its window at the right end.
        typename Divider::Dividend window[Channels] = {};
        for (int i = 0; i < mask.width; ++i)
            for (int c = 0; c < Channels; ++c) window[c] += columns[i * Channels + c];
        for (int x = 0;; ++x) {
            for (int c = 0; c < Channels; ++c) out[x * Channels + c] = static_cast<Ipp8u>(divide(window[c] + half));
            // Leaving before the slide matters: after the last pixel the entering column would lie
            // just past the spanBytes sums.
            if (x + 1 == roi.width) break;
            const ColumnSum* leaving = columns + std::ptrdiff_t(x) * Channels;
            const ColumnSum* entering = leaving + std::ptrdiff_t(mask.width) * Channels;
            // The subtraction is done in the dividend's type in case that is wider than ColumnSum:
            // 5 - 9 in 32 bits would add 4294967292 to a 64-bit window instead of taking 4 away.
            for (int c = 0; c < Channels; ++c) window[c] += entering[c] - typename Divider::Dividend(leaving[c]);
        }
        // No slide follows the last row, so the source row below the last window is not read.
        if (y + 1 == roi.height) break;
        const Ipp8u* leavingRow = RowAt(first, srcStep, y - anchor.y);
        const Ipp8u* enteringRow = RowAt(first, srcStep, y - anchor.y + mask.height);
        // The difference may be negative and then wraps in the unsigned sum: entering 10 and
        // leaving 30 adds 2^32 - 20 to a 32-bit sum, which ends 20 lower. The true sum is never
        // negative and fits the type, so the result is exact.
        for (std::ptrdiff_t i = 0; i < spanBytes; ++i) columns[i] += ColumnSum(enteringRow[i] - leavingRow[i]);
    }
}

template <typename ColumnSum, int Channels>
IppStatus FilterWithSums(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask,
                         IppiPoint anchor) {
    const std::size_t span = (std::size_t(roi.width) + mask.width - 1) * Channels;
    // A failed allocation has to come back as a status, not as an exception, hence nothrow and the
    // null test.
    const std::unique_ptr<ColumnSum[]> columns(new (std::nothrow) ColumnSum[span]);
    if (!columns) return ippStsMemAllocErr;
    const uint64_t cells = uint64_t(mask.width) * uint64_t(mask.height);
    const int sumBits = kxipp::BitLength(cells) + kSumBitsOverCells;
    // Nine cells take 4 bits, so their sums are given 12: the largest rounded one, 9 * 255 + 4 =
    // 2299, is below 4096. The divider is chosen once here and built into its own FilterRows,
    // which spares a test per pixel.
    if (sumBits <= kxipp::ExactDivider::kMaxDividendBits) {
        const kxipp::ExactDivider divide(static_cast<uint32_t>(cells), sumBits);
        FilterRows<Channels>(src, srcStep, dst, dstStep, roi, mask, anchor, columns.get(), divide);
    } else {
        FilterRows<Channels>(src, srcStep, dst, dstStep, roi, mask, anchor, columns.get(), kxipp::PlainDivider(cells));
    }
    return ippStsNoErr;
}

template <int Channels>
IppStatus PlainBox(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask,
                   IppiPoint anchor) {
    // Column sums stay in 32 bits while a column of the mask cannot reach 2^32.
    if (uint64_t(mask.height) * 255 <= UINT32_MAX) {
        // The tallest mask that comes this way has 4294967295 / 255 = 16843009 rows.
        return FilterWithSums<uint32_t, Channels>(src, srcStep, dst, dstStep, roi, mask, anchor);
    }
    return FilterWithSums<uint64_t, Channels>(src, srcStep, dst, dstStep, roi, mask, anchor);
}

using BoxForm = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiSize, IppiPoint);

// The passes are a template argument, so each level becomes a plain function of type BoxForm that
// can stand in the table below.
template <const kxipp::BoxRows& passes>
IppStatus BoxByRows(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask,
                    IppiPoint anchor) {
    return kxipp::BoxOfReadable(passes, src, srcStep, dst, dstStep, roi, mask, anchor);
}

// The vector forms take masks of 16-bit column sums and 32-bit sums, 4-byte pixels.
constexpr kxipp::Forms<BoxForm> kBoxForms{PlainBox<4>, BoxByRows<kxipp::kSse2BoxRows>,
                                          BoxByRows<kxipp::kAvx2BoxRows>};

template <int Channels>
IppStatus FilterBox(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize roi, IppiSize mask,
                    IppiPoint anchor) {
    IppStatus status = kxipp::CheckFilterArgs(src, srcStep, dst, dstStep, roi);
    if (status == ippStsNoErr) status = kxipp::CheckMask(mask, anchor, false);
    if (status != ippStsNoErr) return status;
    const uint64_t cells = uint64_t(mask.width) * uint64_t(mask.height);
    // Both paths are behind this limit: 54 bits of cells and 8 more for the byte values keep a sum
    // within 62 bits.
    if (kxipp::BitLength(cells) > kMaxMaskCellBits) return ippStsMaskSizeErr;
    // The table holds four-channel functions only, so one-channel images go to PlainBox whatever
    // their mask.
    if (Channels == 4 && kxipp::BoxByRowsTakes(mask)) {
        return kxipp::Pick(kBoxForms)(src, srcStep, dst, dstStep, roi, mask, anchor);
    }
    return PlainBox<Channels>(src, srcStep, dst, dstStep, roi, mask, anchor);
}

}  // namespace

IppStatus ippiFilterBox_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor) {
    return FilterBox<1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}

IppStatus ippiFilterBox_8u_C4R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor) {
    return FilterBox<4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}

namespace {

using ReplicatedForm = IppStatus (*)(const Ipp8u*, int, IppiSize, Ipp8u*, int, IppiSize, int);

// A radius of 2 becomes a 5 x 5 mask anchored at (2, 2), which reaches two pixels past the region
// on every side; the work image is built with that margin. It must outlive the filter call, which
// reads from it.
IppStatus ThroughWorkImage(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize roi,
                           int radius) {
    const kxipp::ReplicatedWork work(src, srcStep, srcSize, radius, radius);
    if (!work) return ippStsErr;
    return ippiFilterBox_8u_C4R(work.Region(), work.Step(), dst, dstStep, roi, {2 * radius + 1, 2 * radius + 1},
                                {radius, radius});
}

// No room for the sums stands for no room for the work image.
template <const kxipp::BoxRows& passes>
IppStatus ThroughEdge(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize roi,
                      int radius) {
    const IppStatus status = kxipp::BoxOfReplicated(passes, src, srcStep, srcSize, dst, dstStep, roi, radius);
    return status == ippStsMemAllocErr ? ippStsErr : status;
}

constexpr kxipp::Forms<ReplicatedForm> kReplicatedForms{ThroughWorkImage, ThroughEdge<kxipp::kSse2BoxRows>,
                                                        ThroughEdge<kxipp::kAvx2BoxRows>};

}  // namespace

namespace kxipp {

IppStatus FilterBoxReplicated(const Ipp8u* pSrc, int srcStep, IppiSize srcSize, Ipp8u* pDst, int dstStep,
                              IppiSize dstRoiSize, int radius) {
    // Handed to CheckThroughWorkImage so that the filter's own checks can run on the pointer and
    // step it passes in, together with the real destination.
    const auto checkFilter = [&](const Ipp8u* work, int step) {
        return CheckFilterArgs(work, step, pDst, dstStep, dstRoiSize);
    };
    const IppStatus status = CheckThroughWorkImage(pSrc, srcStep, srcSize, radius, radius, checkFilter);
    if (status != ippStsNoErr) return status;
    // The row forms read the source itself while they write the destination, so overlapping images
    // take the work image instead, as do masks that the row passes do not accept.
    if (!BoxByRowsTakes({2 * radius + 1, 2 * radius + 1}) || !Disjoint(pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize)) {
        return ThroughWorkImage(pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize, radius);
    }
    return Pick(kReplicatedForms)(pSrc, srcStep, srcSize, pDst, dstStep, dstRoiSize, radius);
}

}  // namespace kxipp
