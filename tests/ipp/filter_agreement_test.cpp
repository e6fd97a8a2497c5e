// The neighbourhood filters give the same bytes at every instruction-set level, on random and on
// flat-and-edged pictures of awkward sizes.
#include "isa_agreement.h"

#include <ipp_filter_median.h>
#include <ipp_morph_adv.h>
#include <ipp_morphology.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One pixel, narrower than a vector, odd widths, a row of a vector and a bit, tall and narrow.
const std::vector<IppiSize> kSizes = {{1, 1}, {2, 3}, {3, 1}, {7, 5}, {9, 4}, {17, 9}, {33, 31}, {127, 3}, {2, 40}};

std::string Named(const std::string& what, IppiSize size) {
    return what + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Random bytes, or bands of a few values whose ties and steps the sorting networks must order
// as the scalar code does.
C4Buffer Picture(int w, int h, bool banded) {
    C4Buffer b = RandomPicture(w, h, 11);
    // Integer division makes blocks 3 wide and 2 high, and the blocks whose indices sum to a
    // multiple of 3 are 255. The others cycle through 0, 10, 20, 30 and 40 along x + y: (0, 0) is
    // 255, while (3, 0) has block sum 1 and gets 3 * 10 = 30.
    if (banded) b.FillWith([](int x, int y) { return (x / 3 + y / 2) % 3 == 0 ? 255 : (x + y) % 5 * 10; });
    return b;
}

using Morph3x3 = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

// The farthest reach is that of the side 5 mask with anchor (4, 1), which reads 4 pixels to the
// left. A larger mask or a more extreme anchor in these tests needs a larger margin, or the filter
// reads outside the picture.
constexpr int kMargin = 4;  // pixels around a filter's source region, as far as any mask here reaches

// A square median of side over a region of size, the source region kMargin pixels into src.
IppStatus SquareMedian(const C4Buffer& src, C4Buffer& dst, IppiSize size, int side, IppiPoint anchor) {
    // kMargin rows down and kMargin pixels of 4 bytes to the right. The caller must have made src
    // at least kMargin pixels larger than size on every side.
    return ippiFilterMedian_8u_C4R(src.bytes.data() + kMargin * (src.step + 4), src.step, dst.Data(), dst.step, size,
                                   {side, side}, anchor);
}

}  // namespace

TEST(FilterAgreement, SquareMedians) {
    // The anchor is the mask cell that lies on the output pixel, so the off-centre ones shift the
    // reads: side 5 with anchor (4, 1) covers columns x - 4 to x and rows y - 1 to y + 3.
    const struct {
        int side;
        IppiPoint anchor;
    } masks[] = {{3, {1, 1}}, {3, {0, 2}}, {5, {2, 2}}, {5, {4, 1}}};
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            const C4Buffer src = Picture(size.width + 2 * kMargin, size.height + 2 * kMargin, banded);
            for (const auto& m : masks) {
                const std::string what = "median " + std::to_string(m.side) + " anchor " + std::to_string(m.anchor.x) +
                                         "," + std::to_string(m.anchor.y);
                ExpectSameAtEveryIsa(Named(what, size), size.width, size.height,
                                     [&](C4Buffer& dst) { return SquareMedian(src, dst, size, m.side, m.anchor); });
            }
        }
    }
}

TEST(FilterAgreement, SmallMediansInPlaceAndNot) {
    using Small = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiMaskSize);
    const struct {
        const char* name;
        Small run;
        IppiMaskSize mask;
    } forms[] = {{"vertical", ippiFilterMedianVert_8u_C4R, ippMskSize1x3},
                 {"horizontal", ippiFilterMedianHoriz_8u_C4R, ippMskSize3x1},
                 {"cross", ippiFilterMedianCross_8u_AC4R, ippMskSize3x3}};
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            // These masks reach one pixel from the centre, so a ring of one pixel around the
            // region is enough. The destination has the same dimensions and the region starts at
            // (1, 1) in both.
            const C4Buffer src = Picture(size.width + 2, size.height + 2, banded);
            for (const auto& f : forms) {
                ExpectSameAtEveryIsa(Named(f.name, size), size.width + 2, size.height + 2, [&](C4Buffer& dst) {
                    return f.run(src.bytes.data() + src.step + 4, src.step, dst.Data() + dst.step + 4, dst.step, size,
                                 f.mask);
                });
                ExpectSameAtEveryIsa(Named(std::string(f.name) + " in place", size), size.width + 2, size.height + 2,
                                     [&](C4Buffer& dst) {
                                         // The copy belongs inside the lambda: the filter
                                         // overwrites its own input, so each run has to start from
                                         // the unfiltered picture again. Copying once outside
                                         // would let a second run filter the first one's result.
                                         dst = src;
                                         Ipp8u* region = dst.Data() + dst.step + 4;
                                         return f.run(region, dst.step, region, dst.step, size, f.mask);
                                     });
            }
        }
    }
}

TEST(FilterAgreement, ErodeAndDilate3x3) {
    const struct {
        const char* name;
        Morph3x3 run;
    } forms[] = {{"erode C4R", ippiErode3x3_8u_C4R},
                 {"dilate C4R", ippiDilate3x3_8u_C4R},
                 {"erode AC4R", ippiErode3x3_8u_AC4R},
                 {"dilate AC4R", ippiDilate3x3_8u_AC4R}};
    for (const IppiSize size : kSizes) {
        for (const bool banded : {false, true}) {
            const C4Buffer src = Picture(size.width + 2, size.height + 2, banded);
            for (const auto& form : forms) {
                ExpectSameAtEveryIsa(Named(form.name, size), size.width + 2, size.height + 2, [&](C4Buffer& dst) {
                    return form.run(src.bytes.data() + src.step + 4, src.step, dst.Data() + dst.step + 4, dst.step,
                                    size);
                });
            }
            ExpectSameAtEveryIsa(Named("dilate C4IR", size), size.width + 2, size.height + 2, [&](C4Buffer& dst) {
                // As with the medians in place, every run first restores the source, ring
                // included, because the dilation reads the ring and destroys the region.
                dst = src;
                return ippiDilate3x3_8u_C4IR(dst.Data() + dst.step + 4, dst.step, size);
            });
        }
    }
}

TEST(FilterAgreement, OpenCloseGradient) {
    // Lets unique_ptr release the state with the library's own free function; the status that
    // function returns is dropped.
    struct StateFree {
        void operator()(IppiMorphAdvState* s) const { ippiMorphAdvFree(s); }
    };
    const Ipp8u square[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Ipp8u cross[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    using Run = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiBorderType, IppiMorphAdvState*);
    const struct {
        const char* name;
        Run run;
    } sequences[] = {{"open", ippiMorphOpenBorder_8u_C4R},
                     {"close", ippiMorphCloseBorder_8u_C4R},
                     {"gradient", ippiMorphGradientBorder_8u_C4R}};
    for (const IppiSize size : kSizes) {
        for (const Ipp8u* mask : {square, cross}) {
            // The state is made for one region size and one mask, so it is rebuilt for each pair,
            // then shared by both pictures, the three operations and every level they run at.
            IppiMorphAdvState* made = nullptr;
            ASSERT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&made, size, mask, {3, 3}, {1, 1}), ippStsNoErr);
            // Ownership is taken only after the allocation is known to have succeeded. The lambdas
            // below use the raw pointer, which stays valid until the end of this loop body.
            const std::unique_ptr<IppiMorphAdvState, StateFree> state(made);
            for (const bool banded : {false, true}) {
                // No margin here, unlike the other filters: ippBorderRepl makes the operation
                // repeat the region's edge pixels instead of reading beyond them.
                const C4Buffer src = Picture(size.width, size.height, banded);
                for (const auto& s : sequences) {
                    ExpectSameAtEveryIsa(Named(s.name, size), size.width, size.height, [&](C4Buffer& dst) {
                        return s.run(src.bytes.data(), src.step, dst.Data(), dst.step, size, ippBorderRepl, made);
                    });
                }
            }
        }
    }
}

TEST(FilterAgreement, LargeFrame) {
    const IppiSize size{3840, 2160};
    const C4Buffer src = Picture(size.width + 2 * kMargin, size.height + 2 * kMargin, false);
    // The same offset that SquareMedian works out for itself, for the two filters called directly.
    // They need only one pixel of the margin, and all the calls below share the one picture.
    const Ipp8u* region = src.bytes.data() + kMargin * (src.step + 4);
    ExpectSameAtEveryIsa("erode 3840x2160", size.width, size.height, [&](C4Buffer& dst) {
        return ippiErode3x3_8u_C4R(region, src.step, dst.Data(), dst.step, size);
    });
    ExpectSameAtEveryIsa("median 3 3840x2160", size.width, size.height,
                         [&](C4Buffer& dst) { return SquareMedian(src, dst, size, 3, {1, 1}); });
    ExpectSameAtEveryIsa("cross median 3840x2160", size.width, size.height, [&](C4Buffer& dst) {
        return ippiFilterMedianCross_8u_AC4R(region, src.step, dst.Data(), dst.step, size, ippMskSize3x3);
    });
    // The plain 5 x 5 median is the running histogram, slow on a whole frame: a strip of its rows.
    ExpectSameAtEveryIsa("median 5 3840x90", size.width, 90,
                         [&](C4Buffer& dst) { return SquareMedian(src, dst, {size.width, 90}, 5, {2, 2}); });
}
