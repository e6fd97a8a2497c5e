// The box and Gauss filters give the same bytes at every instruction-set level, on random and on
// flat-and-edged pictures of awkward sizes, in place and not.
#include "isa_agreement.h"

#include "filters/box_rows.h"

#include <ipp_filter_box.h>
#include <ipp_filter_fixed.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One pixel, narrower than a vector, odd widths, a vector and a bit, tall and narrow.
const std::vector<IppiSize> kSizes = {{1, 1}, {2, 3}, {3, 1}, {5, 2}, {7, 5}, {9, 4}, {17, 9}, {33, 31}, {127, 3}, {2, 40}};

std::string Named(const std::string& what, IppiSize size) {
    return what + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Random bytes, or flat bands of the extremes whose sums reach the top of their range.
C4Buffer Picture(int w, int h, bool banded) {
    C4Buffer b = RandomPicture(w, h, 5);
    if (banded) b.FillWith([](int x, int y) { return (x / 3 + y / 2) % 3 == 0 ? 255 : (x * y) % 7 == 0 ? 0 : 254; });
    return b;
}

}  // namespace

TEST(SmoothingAgreement, GaussInPlaceAndNot) {
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            const C4Buffer src = Picture(size.width + 2, size.height + 2, banded);
            ExpectSameAtEveryIsa(Named("gauss", size), size.width, size.height, [&](C4Buffer& dst) {
                return ippiFilterGauss_8u_C4R(src.bytes.data() + src.step + 4, src.step, dst.Data(), dst.step, size,
                                              ippMskSize3x3);
            });
            ExpectSameAtEveryIsa(Named("gauss in place", size), size.width + 2, size.height + 2, [&](C4Buffer& dst) {
                dst = src;
                Ipp8u* region = dst.Data() + dst.step + 4;
                return ippiFilterGauss_8u_C4R(region, dst.step, region, dst.step, size, ippMskSize3x3);
            });
        }
    }
}

TEST(SmoothingAgreement, BoxOfMasksAndAnchors) {
    // Masks of 16-bit sums, of 32-bit sums (from 17 x 17 on), and of the tallest 16-bit columns.
    const struct {
        IppiSize mask;
        IppiPoint anchor;
    } masks[] = {{{1, 1}, {0, 0}},   {{3, 3}, {1, 1}},    {{11, 11}, {5, 5}}, {{15, 15}, {7, 7}}, {{16, 16}, {8, 8}},
                 {{2, 5}, {1, 4}},   {{9, 1}, {0, 0}},    {{1, 7}, {0, 6}},   {{17, 3}, {8, 1}},  {{6, 2}, {5, 0}},
                 {{17, 17}, {8, 8}}, {{41, 41}, {20, 3}}, {{300, 1}, {0, 0}}, {{1, 257}, {0, 200}}, {{5, 257}, {2, 128}}};
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            for (const auto& m : masks) {
                // The picture reaches as far as the mask does.
                const int margin = std::max(m.mask.width, m.mask.height);
                const C4Buffer src = Picture(size.width + 2 * margin, size.height + 2 * margin, banded);
                const Ipp8u* region = src.bytes.data() + margin * (src.step + 4);
                const std::string what = "box " + std::to_string(m.mask.width) + "x" + std::to_string(m.mask.height) +
                                         " at " + std::to_string(m.anchor.x) + "," + std::to_string(m.anchor.y);
                ExpectSameAtEveryIsa(Named(what, size), size.width, size.height, [&](C4Buffer& dst) {
                    return ippiFilterBox_8u_C4R(region, src.step, dst.Data(), dst.step, size, m.mask, m.anchor);
                });
            }
        }
    }
}

// The means divide by a reciprocal and correct the quotient: every mask of 16-bit sums, every sum;
// masks of 32-bit sums, every sum of the smallest ones and of one of 257 x 257 cells, then the
// largest sums of the largest mask.
TEST(SmoothingAgreement, BoxMeansOfEverySum) {
    const kxipp::BoxRows* levels[] = {&kxipp::kScalarBoxRows, &kxipp::kSse2BoxRows, &kxipp::kAvx2BoxRows};
    // Windows of maskWidth columns over pixels p and on, whose channel c sums to
    // sum(p, c) = min(first + p + c x spread, last): every sum of [first, last]. Each channel's
    // first window is split evenly over its columns; each column after it is the one a window
    // before it plus the window's change.
    const auto check = [&](uint32_t cells, int maskWidth, uint64_t first, uint64_t last) {
        const std::ptrdiff_t spread = std::ptrdiff_t((last - first) / 4 + 1);
        const std::ptrdiff_t n = 4 * spread;
        const auto sum = [&](std::ptrdiff_t p, int c) { return std::min<uint64_t>(first + p + c * spread, last); };
        std::vector<uint16_t> columns(n + 4 * (maskWidth - 1));
        for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(columns.size()); ++i) {
            const std::ptrdiff_t p = i / 4;
            const int c = static_cast<int>(i % 4);
            columns[i] = p < maskWidth ? static_cast<uint16_t>((sum(0, c) + p) / maskWidth)
                                       : static_cast<uint16_t>(columns[i - 4 * maskWidth] + sum(p - maskWidth + 1, c) -
                                                               sum(p - maskWidth, c));
        }
        const kxipp::BoxDivisor divisor(cells);
        test_support::ForScalarAndActiveIsa([&](kxipp::Isa isa) {
            const kxipp::BoxRows& rows = *levels[static_cast<int>(isa)];
            std::vector<Ipp8u> out(n);
            (kxipp::FitsSixteenBitSums(cells) ? rows.means : rows.wideMeans)(columns.data(), out.data(), n, maskWidth,
                                                                             divisor);
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                const uint64_t expected = sum(i / 4, static_cast<int>(i % 4));
                ASSERT_EQ(out[i], (expected + cells / 2) / cells)
                    << "sum " << expected << " of " << cells << " cells at " << test_support::IsaName(isa);
            }
        });
    };
    for (uint32_t cells = 1; kxipp::FitsSixteenBitSums(cells); ++cells) check(cells, 1, 0, 255 * cells);
    for (const uint32_t cells : {257u, 289u, 1000u, 4225u}) check(cells, 257, 0, 255 * cells);
    check(257 * 257, 257, 0, 255 * 257 * 257);
    constexpr uint32_t kLargest = 16810048;
    static_assert(kxipp::FitsThirtyTwoBitSums(kLargest) && !kxipp::FitsThirtyTwoBitSums(kLargest + 1));
    check(kLargest, 65536, 255ull * kLargest - 1000000, 255ull * kLargest);
}
