// The box, Gauss and median filters over a replicated border read the source through its edge, and
// give at every level what the work image, the border copy and the filter give in plain C++,
// refusals included.
#include "filter_fixtures.h"
#include "isa_agreement.h"
#include "work_image_calls.h"

#include <ipp_filter_box.h>
#include <ipp_filter_fixed.h>
#include <ipp_filter_median.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using Fused = std::function<IppStatus(const Ipp8u*, int, IppiSize, Ipp8u*, int, IppiSize)>;

// A replicated-border filter of a radius, and the calls it stands for.
struct Form {
    std::string name;
    Fused fused;
    Fused calls;
};

using SquareReplicated = IppStatus (*)(const Ipp8u*, int, IppiSize, Ipp8u*, int, IppiSize, int);
using SquareFilter = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiSize, IppiPoint);

// A filter of a square mask of radius r over a replicated border, and the calls it stands for.
Form Square(const std::string& name, int r, SquareReplicated fused, SquareFilter filter) {
    return {name + " r" + std::to_string(r),
            [r, fused](const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize roi) {
                return fused(src, srcStep, srcSize, dst, dstStep, roi, r);
            },
            [r, filter](const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize roi) {
                return ThroughWorkImage(src, srcStep, srcSize, r, r, [&](const Ipp8u* region, int step) {
                    return filter(region, step, dst, dstStep, roi, {2 * r + 1, 2 * r + 1}, {r, r});
                });
            }};
}

Form Box(int r) { return Square("box", r, kxipp::FilterBoxReplicated, ippiFilterBox_8u_C4R); }
Form Median(int r) { return Square("median", r, kxipp::FilterMedianReplicated, ippiFilterMedian_8u_C4R); }

// The Gauss writes a region of the source's size; roi is not its argument.
Form Gauss() {
    return {"gauss",
            [](const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize) {
                return kxipp::FilterGaussReplicated(src, srcStep, srcSize, dst, dstStep);
            },
            [](const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep, IppiSize) {
                return ThroughWorkImage(src, srcStep, srcSize, 1, 1, [&](const Ipp8u* region, int step) {
                    return ippiFilterGauss_8u_C4R(region, step, dst, dstStep, srcSize, ippMskSize3x3);
                });
            }};
}

// The bytes and status of the calls in plain C++, and those of the fused form at that level and at
// the level in force, on a destination that starts as the same bytes.
void ExpectTheCallsResult(const Form& form, const C4Buffer& src, IppiSize roi, const std::string& what) {
    const C4Buffer start = RandomPicture(roi.width, roi.height, 3);
    C4Buffer expected = start;
    const IppStatus want = test_support::AtScalar(
        [&] { return form.calls(src.bytes.data(), src.step, src.Size(), expected.Data(), expected.step, roi); });
    test_support::ForScalarAndActiveIsa([&](kxipp::Isa isa) {
        C4Buffer dst = start;
        EXPECT_EQ(form.fused(src.bytes.data(), src.step, src.Size(), dst.Data(), dst.step, roi), want)
            << form.name << " " << what << " at " << test_support::IsaName(isa);
        EXPECT_TRUE(dst.bytes == expected.bytes) << form.name << " " << what << " at " << test_support::IsaName(isa);
    });
}

std::string Named(IppiSize src, IppiSize roi, bool banded) {
    return std::to_string(src.width) + "x" + std::to_string(src.height) + " into " + std::to_string(roi.width) + "x" +
           std::to_string(roi.height) + (banded ? " banded" : "");
}

}  // namespace

TEST(SmoothingReplicated, GivesTheWorkImagesBytesAtEveryLevel) {
    // Radii beyond the picture, a destination smaller than the source, masks of 32-bit sums (from
    // r 8 on), of the tallest 16-bit column sums (r 128) and beyond them (r 129, through the work
    // image), pictures narrower than a vector and odd widths; the medians of radius 1 and 2 through
    // sorted columns, the others through the running histogram.
    const struct {
        IppiSize src, roi;
        std::vector<int> radii;
    } cases[] = {{{1, 1}, {1, 1}, {0, 1, 5}},      {{3, 1}, {3, 1}, {1, 5}},  {{2, 3}, {2, 3}, {1, 2}},
                 {{7, 5}, {7, 5}, {0, 1, 2, 7}},   {{9, 4}, {6, 3}, {1, 2}},  {{17, 9}, {17, 9}, {1, 5}},
                 {{33, 31}, {33, 31}, {1, 5, 8}},  {{127, 3}, {127, 3}, {7}}, {{2, 40}, {2, 40}, {1, 5}},
                 {{37, 6}, {30, 5}, {1, 5}},       {{40, 2}, {40, 2}, {8, 128, 129}}, {{33, 9}, {33, 9}, {2}},
                 {{5, 6}, {5, 6}, {3}},            {{4, 4}, {4, 4}, {0}},     {{3, 3}, {3, 3}, {2}}};
    for (const auto& c : cases) {
        for (const bool banded : {false, true}) {
            C4Buffer src = ScrambledBuffer(c.src.width, c.src.height);
            if (banded) src.FillWith([](int x, int y) { return (x / 3 + y / 2) % 3 == 0 ? 255 : (x * y) % 7 == 0 ? 0 : 254; });
            for (const int r : c.radii) {
                ExpectTheCallsResult(Box(r), src, c.roi, Named(c.src, c.roi, banded));
                ExpectTheCallsResult(Median(r), src, c.roi, Named(c.src, c.roi, banded));
            }
            if (c.src.width == c.roi.width && c.src.height == c.roi.height) {
                ExpectTheCallsResult(Gauss(), src, c.roi, Named(c.src, c.roi, banded));
            }
        }
    }
}

TEST(SmoothingReplicated, LargeFrame) {
    const C4Buffer src = RandomPicture(3840, 2160, 9);
    for (const Form& form : {Box(1), Box(5), Gauss()}) ExpectTheCallsResult(form, src, src.Size(), "3840x2160");
}

TEST(SmoothingReplicated, InPlaceGivesTheWorkImagesBytes) {
    const C4Buffer src = ScrambledBuffer(21, 7);
    for (const Form& form : {Box(2), Gauss()}) {
        C4Buffer expected = src;
        ASSERT_EQ(test_support::AtScalar([&] {
                      return form.calls(src.bytes.data(), src.step, src.Size(), expected.Data(), expected.step,
                                        src.Size());
                  }),
                  ippStsNoErr);
        test_support::ForScalarAndActiveIsa([&](kxipp::Isa isa) {
            C4Buffer image = src;
            ASSERT_EQ(form.fused(image.Data(), image.step, image.Size(), image.Data(), image.step, image.Size()),
                      ippStsNoErr);
            EXPECT_TRUE(image.bytes == expected.bytes) << form.name << " at " << test_support::IsaName(isa);
        });
    }
}

TEST(SmoothingReplicated, RefusesWhatTheCallsRefuseInTheirOrder) {
    C4Buffer src(3, 3), dst(3, 3);
    const struct {
        const Ipp8u* src;
        int srcStep;
        IppiSize srcSize;
        Ipp8u* dst;
        int dstStep;
        IppiSize roi;
        int radius;
        IppStatus expected;
    } cases[] = {
        {nullptr, src.step, {3, 3}, dst.Data(), dst.step, {3, 3}, 1, ippStsNullPtrErr},
        {src.Data(), src.step, {0, 3}, dst.Data(), dst.step, {3, 3}, 1, ippStsSizeErr},
        {src.Data(), src.step, {3, -1}, dst.Data(), dst.step, {3, 3}, 1, ippStsSizeErr},
        {src.Data(), 0, {3, 3}, dst.Data(), dst.step, {3, 3}, 1, ippStsStepErr},
        {src.Data(), src.step, {3, 3}, nullptr, dst.step, {3, 3}, 1, ippStsNullPtrErr},
        {src.Data(), src.step, {3, 3}, dst.Data(), 0, {3, 3}, 1, ippStsStepErr},
        {nullptr, 0, {3, 3}, nullptr, 0, {3, 3}, 1, ippStsNullPtrErr},
        // A work image of more than 2 GiB is never made.
        {src.Data(), src.step, {30000, 30000}, dst.Data(), dst.step, {3, 3}, 1, ippStsErr},
    };
    for (const auto& c : cases) {
        for (const Form& form : {Box(c.radius), Median(c.radius), Gauss()}) {
            const C4Buffer before = dst;
            EXPECT_EQ(form.calls(c.src, c.srcStep, c.srcSize, c.dst, c.dstStep, c.roi), c.expected) << form.name;
            EXPECT_EQ(form.fused(c.src, c.srcStep, c.srcSize, c.dst, c.dstStep, c.roi), c.expected) << form.name;
            EXPECT_EQ(dst.bytes, before.bytes);
        }
    }
    // The box's and the median's own: the region, and radii that leave no work image or a negative
    // border.
    const struct {
        IppiSize roi;
        int radius;
        IppStatus expected;
    } boxCases[] = {{{3, 0}, 1, ippStsSizeErr}, {{3, 3}, -1, ippStsSizeErr}, {{3, 3}, -2, ippStsErr},
                    {{3, 3}, INT32_MAX / 2, ippStsErr}};
    for (const auto& c : boxCases) {
        for (const Form& form : {Box(c.radius), Median(c.radius)}) {
            const C4Buffer before = dst;
            EXPECT_EQ(form.calls(src.Data(), src.step, {3, 3}, dst.Data(), dst.step, c.roi), c.expected) << form.name;
            EXPECT_EQ(form.fused(src.Data(), src.step, {3, 3}, dst.Data(), dst.step, c.roi), c.expected) << form.name;
            EXPECT_EQ(dst.bytes, before.bytes);
        }
    }
}
