/*
 * Checks ippiAlphaComp_8u_AC4R with the over operator, where colours are stored unmultiplied by
 * their alpha. Single pixels go through 1 x 1 buffers and are compared with values worked out by
 * hand. Further tests write the result over the second source and check the status for bad
 * arguments.
 */
#include "c4_buffer.h"

#include <ipp_alpha_comp.h>

#include <gtest/gtest.h>

namespace {

Pixel Over(Pixel a, Pixel b) {
    // The output starts as 7s, which no case expects, so an unwritten pixel fails.
    C4Buffer first(1, 1, a), second(1, 1, b), out(1, 1, Grey(7));
    EXPECT_EQ(ippiAlphaComp_8u_AC4R(first.Data(), first.step, second.Data(), second.step, out.Data(), out.step,
                                    out.Size(), ippAlphaOver),
              ippStsNoErr);
    return out.At(0, 0);
}

}  // namespace

TEST(IppAlphaComp, OverOfStraightAlpha) {
    struct Case {
        Pixel a, b, expected;
    };
    // In the fourth case (200 * 128 + 100 * 127) / 255 = 150.2 gives 150. In the last, 128 + 128 *
    // 127 / 255 = 191.75 gives 192.
    const Case cases[] = {
        {{10, 20, 30, 255}, {200, 100, 50, 255}, {10, 20, 30, 255}},    // opaque A hides B
        {{10, 20, 30, 0}, {200, 100, 50, 255}, {200, 100, 50, 255}},    // transparent A shows B
        {{10, 20, 30, 0}, {200, 100, 50, 0}, {0, 0, 0, 0}},             // nothing over nothing
        {{200, 200, 200, 128}, {100, 100, 100, 255}, {150, 150, 150, 255}},
        {{255, 255, 255, 128}, {255, 255, 255, 128}, {192, 192, 192, 192}},  // colour not divided by alpha
    };
    for (const Case& c : cases) EXPECT_EQ(Over(c.a, c.b), c.expected);
}

TEST(IppAlphaComp, InPlaceOverTheSecondSource) {
    C4Buffer a(3, 1, {200, 200, 200, 128}), b(3, 1, Grey(255));
    ASSERT_EQ(ippiAlphaComp_8u_AC4R(a.Data(), a.step, b.Data(), b.step, b.Data(), b.step, b.Size(), ippAlphaOver),
              ippStsNoErr);
    // 200 * 128 / 255 + 127 = 227.4, stored as 227.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(b.At(x, 0), (Pixel{227, 227, 227, 255}));
}

TEST(IppAlphaComp, Statuses) {
    C4Buffer a(2, 2);
    auto run = [&](const Ipp8u* p, IppiSize size, int type) {
        return ippiAlphaComp_8u_AC4R(p, a.step, a.Data(), a.step, a.Data(), a.step, size,
                                     static_cast<IppiAlphaType>(type));
    };
    EXPECT_EQ(run(nullptr, a.Size(), ippAlphaOver), ippStsNullPtrErr);
    EXPECT_EQ(run(a.Data(), {0, 2}, ippAlphaOver), ippStsSizeErr);
    // An unknown operator and a known but unsupported one get different statuses.
    EXPECT_EQ(run(a.Data(), a.Size(), 12), ippStsAlphaTypeErr);
    EXPECT_EQ(run(a.Data(), a.Size(), ippAlphaIn), ippStsNotSupportedModeErr);
}
