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
    constexpr int kMargin = 8;  // as far as any mask here reaches
    const struct {
        IppiSize mask;
        IppiPoint anchor;
    } masks[] = {{{1, 1}, {0, 0}}, {{3, 3}, {1, 1}}, {{11, 11}, {5, 5}}, {{15, 15}, {7, 7}}, {{16, 16}, {8, 8}},
                 {{2, 5}, {1, 4}}, {{9, 1}, {0, 0}}, {{1, 7}, {0, 6}}, {{17, 3}, {8, 1}}, {{6, 2}, {5, 0}}};
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            const C4Buffer src = Picture(size.width + 2 * kMargin, size.height + 2 * kMargin, banded);
            const Ipp8u* region = src.bytes.data() + kMargin * (src.step + 4);
            for (const auto& m : masks) {
                const std::string what = "box " + std::to_string(m.mask.width) + "x" + std::to_string(m.mask.height) +
                                         " at " + std::to_string(m.anchor.x) + "," + std::to_string(m.anchor.y);
                ExpectSameAtEveryIsa(Named(what, size), size.width, size.height, [&](C4Buffer& dst) {
                    return ippiFilterBox_8u_C4R(region, src.step, dst.Data(), dst.step, size, m.mask, m.anchor);
                });
            }
        }
    }
}

// The means divide by a reciprocal and correct the quotient: every mask of 16-bit sums, every sum.
TEST(SmoothingAgreement, BoxMeansOfEverySum) {
    const kxipp::BoxRows* levels[] = {&kxipp::kScalarBoxRows, &kxipp::kSse2BoxRows, &kxipp::kAvx2BoxRows};
    for (uint32_t cells = 1; kxipp::FitsSixteenBitSums(cells); ++cells) {
        // A mask one pixel wide: each output's window is one column sum, 0 .. 255 cells.
        const std::ptrdiff_t n = 4 * (255 * std::ptrdiff_t(cells) / 4 + 1);
        std::vector<uint16_t> sums(n);
        for (std::ptrdiff_t i = 0; i < n; ++i) sums[i] = static_cast<uint16_t>(std::min<std::ptrdiff_t>(i, 255 * cells));
        const kxipp::BoxDivisor divisor(cells);
        test_support::ForEachIsa([&](kxipp::Isa isa) {
            std::vector<Ipp8u> out(n);
            levels[static_cast<int>(isa)]->means(sums.data(), out.data(), n, 1, divisor);
            for (std::ptrdiff_t i = 0; i < n; ++i) {
                ASSERT_EQ(out[i], (sums[i] + cells / 2) / cells) << "sum " << sums[i] << " of " << cells << " cells at "
                                                                 << test_support::IsaName(isa);
            }
        });
    }
}
