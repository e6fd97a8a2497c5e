/*
 * Checks 3 x 3 erosion and dilation, and the opening, closing and gradient that work through an
 * IppiMorphAdvState, against hand-worked values and a direct computation. The 3 x 3 forms read a
 * ring of one pixel around the region, so their regions start at (1, 1); the state forms replicate
 * the region's edge and can take a whole buffer. A state is made for a region size and an element,
 * passed to the calls, and freed by a unique_ptr. For the wider cases RegionBytes packs a picture
 * and PickOver erodes or dilates it, twice in a row for opening and closing.
 */
#include "filter_fixtures.h"

#include <ipp_morph_adv.h>
#include <ipp_morphology.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Morph3x3 = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

// A 4 x 4 buffer of 100 (alpha 200) with one other pixel at (1, 1).
C4Buffer OnePixel(Ipp8u value) {
    C4Buffer b(4, 4, {100, 100, 100, 200});
    // Alpha 50 is below the surrounding 200 whatever value is, so alpha shows the difference
    // between erosion and dilation independently of the colours.
    b.Set(1, 1, {value, value, value, 50});
    return b;
}

}  // namespace

TEST(IppErodeDilate3x3, TheNeighbourhoodExtremeOverTheInnerRegion) {
    // The odd pixel is the extreme each filter looks for: 10 is below the surrounding 100 for
    // erosion, 250 is above it for dilation. The last member marks the AC4 forms, which leave the
    // destination's alpha at 4.
    for (const auto& [filter, value, colourOnly] : {std::tuple<Morph3x3, Ipp8u, bool>{ippiErode3x3_8u_C4R, 10, false},
                                                    {ippiDilate3x3_8u_C4R, 250, false},
                                                    {ippiErode3x3_8u_AC4R, 10, true},
                                                    {ippiDilate3x3_8u_AC4R, 250, true}}) {
        C4Buffer src = OnePixel(value);
        C4Buffer dst(4, 4, {1, 2, 3, 4});
        ASSERT_EQ(filter(src.Data() + src.step + 4, src.step, dst.Data() + dst.step + 4, dst.step, {2, 2}),
                  ippStsNoErr);
        // Every inner pixel meets (1, 1); for alpha erosion takes its 50, dilation the 200 around it.
        const Ipp8u alpha = colourOnly ? 4 : value == 10 ? 50 : 200;
        for (int y = 1; y < 3; ++y)
            for (int x = 1; x < 3; ++x) EXPECT_EQ(dst.At(x, y), (Pixel{value, value, value, alpha})) << x << "," << y;
        // Opposite corners of the ring around the 2 x 2 region must keep their fill, which shows
        // that the writes stay inside the region.
        EXPECT_EQ(dst.At(0, 0), (Pixel{1, 2, 3, 4}));
        EXPECT_EQ(dst.At(3, 3), (Pixel{1, 2, 3, 4}));
    }
}

TEST(IppErodeDilate3x3, InPlaceDilationGivesTheOutOfPlaceResult) {
    const C4Buffer src = ScrambledBuffer(7, 6);
    // Both outputs begin as copies of the source, so the ring the filter does not write is equal
    // and the whole buffers can be compared.
    C4Buffer separate = src;
    C4Buffer inPlace = src;
    const int offset = src.step + 4;
    ASSERT_EQ(ippiDilate3x3_8u_C4R(src.bytes.data() + offset, src.step, separate.Data() + offset, src.step, {5, 4}),
              ippStsNoErr);
    ASSERT_EQ(ippiDilate3x3_8u_C4IR(inPlace.Data() + offset, src.step, {5, 4}), ippStsNoErr);
    EXPECT_EQ(inPlace.bytes, separate.bytes);
}

TEST(IppErodeDilate3x3, Statuses) {
    C4Buffer b(4, 4, Grey(0), 0);  // step exactly 16: a ring of one pixel fits a region 2 wide
    Ipp8u* p = b.Data() + b.step + 4;
    EXPECT_EQ(ippiErode3x3_8u_C4R(nullptr, b.step, p, b.step, {2, 2}), ippStsNullPtrErr);
    EXPECT_EQ(ippiErode3x3_8u_C4R(p, b.step, p, b.step, {0, 2}), ippStsSizeErr);
    EXPECT_EQ(ippiDilate3x3_8u_C4R(p, 0, p, b.step, {2, 2}), ippStsStepErr);
    // The stride check counts the ring: a region 3 wide needs 3 + 2 pixels, 20 bytes, which is
    // more than the step of 16. A region 2 wide needs exactly 16 and passes in the last call.
    EXPECT_EQ(ippiDilate3x3_8u_C4R(p, b.step, p, b.step, {3, 2}), ippStsStrideErr);
    EXPECT_EQ(ippiErode3x3_8u_AC4R(p, b.step, p, b.step, {3, 1}), ippStsStrideErr);
    EXPECT_EQ(ippiDilate3x3_8u_C4IR(nullptr, b.step, {2, 2}), ippStsNullPtrErr);
    EXPECT_EQ(ippiDilate3x3_8u_C4IR(p, b.step, {2, -2}), ippStsSizeErr);
    EXPECT_EQ(ippiDilate3x3_8u_C4IR(p, b.step, {2, 2}), ippStsNoErr);
}

namespace {

constexpr Ipp8u kSquare[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

// Ties a state's lifetime to a unique_ptr, so a test that leaves early through a failed ASSERT
// still frees it.
struct StateFree {
    void operator()(IppiMorphAdvState* s) const { ippiMorphAdvFree(s); }
};
using State = std::unique_ptr<IppiMorphAdvState, StateFree>;

State MakeState(IppiSize roi) {
    IppiMorphAdvState* state = nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one. After a failure here the caller still goes on with whatever state
    // holds.
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, roi, kSquare, {3, 3}, {1, 1}), ippStsNoErr);
    return State(state);
}

using MorphBorder = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiBorderType, IppiMorphAdvState*);

}  // namespace

TEST(IppMorphAdv, OpenCloseGradientWithTheRegionsEdgeReplicated) {
    // A region of 4 x 1 pixels 10 50 20 30 inside a frame of 255 and 0 that must not be read.
    C4Buffer src(6, 3, Grey(255));
    // The frame has both extremes on purpose: a stray read of 255 from above or the sides would
    // raise a dilation, and a stray 0 from below would lower an erosion.
    for (int x = 0; x < 6; ++x) src.Set(x, 2, Grey(0));
    // With the ends repeated, erosion gives 10 10 20 20 and dilation 50 50 50 30. Dilating the
    // first gives the opening 10 20 20 20, eroding the second gives the closing 50 50 30 30, and
    // their difference is the gradient 40 40 30 10.
    const int row[4] = {10, 50, 20, 30};
    for (int x = 0; x < 4; ++x) src.Set(x + 1, 1, Grey(static_cast<Ipp8u>(row[x])));
    const struct {
        MorphBorder run;
        int expected[4];
    } cases[] = {{ippiMorphOpenBorder_8u_C4R, {10, 20, 20, 20}},
                 {ippiMorphCloseBorder_8u_C4R, {50, 50, 30, 30}},
                 {ippiMorphGradientBorder_8u_C4R, {40, 40, 30, 10}}};
    // One state serves all three operations, one after the other, so none of them may leave it
    // unfit for the next.
    const State state = MakeState({4, 1});
    for (const auto& c : cases) {
        C4Buffer dst(6, 3, Grey(7));
        ASSERT_EQ(c.run(src.Data() + src.step + 4, src.step, dst.Data() + dst.step + 4, dst.step, {4, 1}, ippBorderRepl,
                        state.get()),
                  ippStsNoErr);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x + 1, 1), Grey(static_cast<Ipp8u>(c.expected[x]))) << x;
        // The pixels left, right and above the region must still hold the fill of 7.
        EXPECT_EQ(dst.At(0, 1), Grey(7));
        EXPECT_EQ(dst.At(5, 1), Grey(7));
        EXPECT_EQ(dst.At(2, 0), Grey(7));
    }
}

TEST(IppMorphAdv, TheElementIsTheMasksNonZeroCells) {
    // A cross: the corner pixel reaches its row and column neighbours but not the diagonal one.
    const Ipp8u cross[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    IppiMorphAdvState* made = nullptr;
    ASSERT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&made, {3, 3}, cross, {3, 3}, {1, 1}), ippStsNoErr);
    const State state(made);
    C4Buffer src(3, 3);
    src.Set(0, 0, Grey(100));
    C4Buffer dst(3, 3, Grey(7));
    ASSERT_EQ(ippiMorphGradientBorder_8u_C4R(src.Data(), src.step, dst.Data(), dst.step, {3, 3}, ippBorderRepl, made),
              ippStsNoErr);
    // The gradient is 100 where the cross reaches the corner pixel and also a 0. At (1, 1) the
    // corner falls on a zero cell of the mask, so the result is 0; a full square would give 100
    // there.
    const int expected[3][3] = {{100, 100, 0}, {100, 0, 0}, {0, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.At(x, y), Grey(static_cast<Ipp8u>(expected[y][x]))) << x << "," << y;
}

TEST(IppMorphAdv, SourceMayBeTheDestination) {
    const C4Buffer src = ScrambledBuffer(6, 5);
    const State state = MakeState({6, 5});
    // The region is the whole picture here, so replication supplies everything beyond it. Opening
    // and closing take two passes, and neither may be upset by the source being overwritten.
    for (MorphBorder run : {ippiMorphOpenBorder_8u_C4R, ippiMorphCloseBorder_8u_C4R, ippiMorphGradientBorder_8u_C4R}) {
        C4Buffer separate(6, 5);
        C4Buffer inPlace = src;
        ASSERT_EQ(run(src.bytes.data(), src.step, separate.Data(), separate.step, {6, 5}, ippBorderRepl, state.get()),
                  ippStsNoErr);
        ASSERT_EQ(run(inPlace.Data(), src.step, inPlace.Data(), src.step, {6, 5}, ippBorderRepl, state.get()),
                  ippStsNoErr);
        EXPECT_EQ(inPlace.bytes, separate.bytes);
    }
}

TEST(IppMorphAdv, Statuses) {
    IppiMorphAdvState* state = nullptr;
    const Ipp8u zeros[9] = {};
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(nullptr, {2, 2}, kSquare, {3, 3}, {1, 1}), ippStsNullPtrErr);
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, {2, 2}, nullptr, {3, 3}, {1, 1}), ippStsNullPtrErr);
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, {0, 2}, kSquare, {3, 3}, {1, 1}), ippStsSizeErr);
    // A mask dimension of 0 is reported with the same status as a bad region size; a mask without
    // any non-zero cell has a status of its own.
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, {2, 2}, kSquare, {3, 0}, {1, 0}), ippStsSizeErr);
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, {2, 2}, kSquare, {3, 3}, {3, 1}), ippStsAnchorErr);
    EXPECT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&state, {2, 2}, zeros, {3, 3}, {1, 1}), ippStsZeroMaskValuesErr);
    // None of the refused calls may have stored a state, so there is nothing to free here.
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(ippiMorphAdvFree(nullptr), ippStsNullPtrErr);

    const State made = MakeState({2, 2});
    // One pixel larger each way than the state's region, so the 3 x 2 and 2 x 3 regions below fit
    // the buffer and are refused only because they exceed the 2 x 2 the state was made for.
    C4Buffer b(3, 3);
    const auto open = [&](int step, IppiSize roi, IppiBorderType border, IppiMorphAdvState* s) {
        return ippiMorphOpenBorder_8u_C4R(b.Data(), step, b.Data(), step, roi, border, s);
    };
    EXPECT_EQ(open(b.step, {2, 2}, ippBorderRepl, nullptr), ippStsNullPtrErr);
    EXPECT_EQ(open(b.step, {2, 0}, ippBorderRepl, made.get()), ippStsSizeErr);
    EXPECT_EQ(open(b.step, {3, 2}, ippBorderRepl, made.get()), ippStsSizeErr);
    EXPECT_EQ(open(b.step, {2, 3}, ippBorderRepl, made.get()), ippStsSizeErr);
    // A row of 2 pixels takes 8 bytes, so a step of 7 is one byte too short.
    EXPECT_EQ(open(7, {2, 2}, ippBorderRepl, made.get()), ippStsStepErr);
    EXPECT_EQ(open(b.step, {2, 2}, ippBorderConst, made.get()), ippStsBadArgErr);
    EXPECT_EQ(open(b.step, {2, 2}, ippBorderRepl, made.get()), ippStsNoErr);
}

namespace {

// An element: the mask's bytes row by row, its size and its anchor.
struct Element {
    // Must hold size.width * size.height bytes, since PickOver indexes it as j * width + i. A
    // non-zero byte means the cell belongs to the element.
    std::vector<Ipp8u> mask;
    IppiSize size;
    IppiPoint anchor;
};

// The pick over the element of a w x h picture read with its edge replicated.
std::vector<Ipp8u> PickOver(const std::vector<Ipp8u>& picture, int w, int h, const Element& e, bool maximum) {
    // A separate output keeps the picture unchanged while neighbours are still being read. It has
    // the same packed layout as the input, so a result can be passed in again for a second pass.
    std::vector<Ipp8u> out(picture.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                // The start value loses to every byte or equals it: 0 for a maximum, 255 for a
                // minimum. It would remain only if the mask had no non-zero cell.
                int v = maximum ? 0 : 255;
                for (int j = 0; j < e.size.height; ++j)
                    for (int i = 0; i < e.size.width; ++i) {
                        if (!e.mask[j * e.size.width + i]) continue;
                        // Clamping is what replicates the edge: at x = 0 with anchor column 2,
                        // cell 0 asks for column -2 and gets column 0.
                        const int sx = std::clamp(x - e.anchor.x + i, 0, w - 1);
                        const int sy = std::clamp(y - e.anchor.y + j, 0, h - 1);
                        const int s = picture[(sy * w + sx) * 4 + c];
                        v = maximum ? std::max(v, s) : std::min(v, s);
                    }
                out[(y * w + x) * 4 + c] = static_cast<Ipp8u>(v);
            }
    return out;
}

// Copies w x h pixels from (0, 0) row by row without the padding a step may add, giving the w * 4
// bytes per row that PickOver expects.
std::vector<Ipp8u> RegionBytes(const C4Buffer& b, int w, int h) {
    std::vector<Ipp8u> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (Ipp8u v : b.At(x, y)) bytes.push_back(v);
    return bytes;
}

}  // namespace

TEST(IppMorphAdv, EveryElementShapeAndAnchorInPlaceAndNot) {
    // Besides full squares there are anchors in corners, an even-sized 4 x 2 mask, a single cell,
    // and a lopsided mask with gaps. The uneven ones reveal swapped axes or a mirrored element,
    // which a centred square would hide.
    const std::vector<Element> elements = {
        {std::vector<Ipp8u>(9, 1), {3, 3}, {1, 1}},
        {std::vector<Ipp8u>(15, 1), {5, 3}, {0, 2}},
        {std::vector<Ipp8u>(15, 1), {3, 5}, {2, 4}},
        {std::vector<Ipp8u>(8, 1), {4, 2}, {3, 0}},
        {{1}, {1, 1}, {0, 0}},
        {{1, 0, 0, 1, 1, 0, 0, 1, 1}, {3, 3}, {2, 0}},
    };
    // Some regions are smaller than the elements. On 1 x 1 every read is clamped to the same
    // pixel, so opening and closing return it and the gradient is 0.
    for (const IppiSize roi : {IppiSize{1, 1}, IppiSize{5, 4}, IppiSize{9, 7}, IppiSize{2, 11}}) {
        const C4Buffer src = ScrambledBuffer(roi.width, roi.height);
        const std::vector<Ipp8u> picture = RegionBytes(src, roi.width, roi.height);
        for (const Element& e : elements) {
            IppiMorphAdvState* made = nullptr;
            ASSERT_EQ(ippiMorphAdvInitAlloc_8u_C4R(&made, roi, e.mask.data(), e.size, e.anchor), ippStsNoErr);
            const State state(made);
            const auto eroded = PickOver(picture, roi.width, roi.height, e, false);
            const auto dilated = PickOver(picture, roi.width, roi.height, e, true);
            std::vector<Ipp8u> gradient(picture.size());
            // Both passes look at the same cells, so the maximum is never below the minimum and
            // the difference fits a byte.
            for (std::size_t i = 0; i < picture.size(); ++i) gradient[i] = static_cast<Ipp8u>(dilated[i] - eroded[i]);
            // The second pass places the element exactly as the first does, without mirroring it
            // about the anchor. With the 5 x 3 element anchored at column 0 both passes look
            // right, so an opened pixel can depend on source columns up to x + 8.
            const struct {
                MorphBorder run;
                std::vector<Ipp8u> expected;
            } cases[] = {{ippiMorphOpenBorder_8u_C4R, PickOver(eroded, roi.width, roi.height, e, true)},
                         {ippiMorphCloseBorder_8u_C4R, PickOver(dilated, roi.width, roi.height, e, false)},
                         {ippiMorphGradientBorder_8u_C4R, gradient}};
            for (const auto& c : cases) {
                C4Buffer separate(roi.width, roi.height, Grey(7));
                C4Buffer inPlace = src;
                ASSERT_EQ(c.run(src.bytes.data(), src.step, separate.Data(), separate.step, roi, ippBorderRepl, made),
                          ippStsNoErr);
                ASSERT_EQ(c.run(inPlace.Data(), src.step, inPlace.Data(), src.step, roi, ippBorderRepl, made),
                          ippStsNoErr);
                const std::string where = std::to_string(e.size.width) + "x" + std::to_string(e.size.height) +
                                          " on " + std::to_string(roi.width) + "x" + std::to_string(roi.height);
                EXPECT_EQ(RegionBytes(separate, roi.width, roi.height), c.expected) << where;
                EXPECT_EQ(RegionBytes(inPlace, roi.width, roi.height), c.expected) << where << " in place";
            }
        }
    }
}

TEST(IppMorphAdv, OverlappingRegionsReadTheSourceAsItWas) {
    // The destination starts two rows and one pixel further on in the same block.
    C4Buffer block = ScrambledBuffer(8, 9);
    const IppiSize roi{6, 6};
    // Taken before the call, which overwrites part of the source. Output row 0 lands on source row
    // 2, which output rows 1 to 3 still need, so writing straight into the destination from the
    // top down would spoil them.
    const std::vector<Ipp8u> picture = RegionBytes(block, roi.width, roi.height);
    const Element square{std::vector<Ipp8u>(9, 1), {3, 3}, {1, 1}};
    const State state = MakeState(roi);
    ASSERT_EQ(ippiMorphGradientBorder_8u_C4R(block.Data(), block.step, block.Data() + 2 * block.step + 4, block.step,
                                             roi, ippBorderRepl, state.get()),
              ippStsNoErr);
    const auto eroded = PickOver(picture, roi.width, roi.height, square, false);
    const auto dilated = PickOver(picture, roi.width, roi.height, square, true);
    for (int y = 0; y < roi.height; ++y)
        for (int x = 0; x < roi.width; ++x)
            for (int c = 0; c < 4; ++c) {
                // The expected bytes are packed at roi.width pixels a row, while the block is read
                // at the destination's offset of one column and two rows.
                const std::size_t i = (y * roi.width + x) * 4 + c;
                ASSERT_EQ(block.At(x + 1, y + 2)[c], static_cast<Ipp8u>(dilated[i] - eroded[i])) << x << "," << y;
            }
}
