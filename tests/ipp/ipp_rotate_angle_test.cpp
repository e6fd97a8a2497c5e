#include <ipp_rotate.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// An angle whose radians overflow has no cosine: refused like a non-finite one, never sampled.
TEST(IppRotateAngle, AnglesWithoutACosineAreCoefficientErrors) {
    std::vector<Ipp8u> src(8 * 8 * 4, 100), dst(8 * 8 * 4, 7);
    const IppiRect roi{0, 0, 8, 8};
    double bound[2][2];
    for (double angle : {1e308, -1e308}) {
        EXPECT_EQ(ippiGetRotateBound(roi, bound, angle, 0, 0), ippStsCoeffErr) << angle;
        EXPECT_EQ(ippiRotate_8u_C4R(src.data(), {8, 8}, 32, roi, dst.data(), 32, roi, angle, 1, 1, IPPI_INTER_LINEAR),
                  ippStsCoeffErr)
            << angle;
    }
    EXPECT_EQ(dst, std::vector<Ipp8u>(8 * 8 * 4, 7));
    EXPECT_EQ(ippiGetRotateBound(roi, bound, 1e300, 0, 0), ippStsNoErr);
}

}  // namespace
