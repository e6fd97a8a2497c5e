/*
 * Compares the SSE2 conversions of floats and doubles to int with the scalar TruncToInt, lane by
 * lane. The scalar result is the reference, so both must agree on NaN, infinities and values out
 * of range too.
 */
#include "core/float_to_int.h"
#include "core/float_to_int_x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rastrelle::TruncToInt;

// Every lane converts exactly as the scalar helper does, at the edges of the int range too.
TEST(FloatToIntX4Test, LanesMatchTheScalarConversion) {
    const float inf = std::numeric_limits<float>::infinity();
    const float floats[] = {0.0f, -0.0f, 0.99999994f, -0.99999994f, 1.5f, -1.5f, 255.9f, 2147483520.0f,
                            2147483648.0f, -2147483648.0f, -2147483904.0f, inf, -inf, NAN, 1e30f, -1e-30f};
    for (size_t i = 0; i < std::size(floats); i += 4) {
        alignas(16) int32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), rastrelle::TruncToInt4(_mm_loadu_ps(&floats[i])));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(lanes[k], TruncToInt(floats[i + k])) << floats[i + k];
    }
    // The limits are tested after truncation: 2147483647.9 still fits as 2147483647, while
    // 2147483648.0 does not. Only the two lanes that hold converted doubles are compared.
    const double doubles[] = {2147483647.9, 2147483648.0, -2147483648.9, -2147483649.0, 0.5, -0.5, NAN, -inf};
    for (size_t i = 0; i < std::size(doubles); i += 2) {
        alignas(16) int32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), rastrelle::TruncToInt2(_mm_loadu_pd(&doubles[i])));
        for (int k = 0; k < 2; ++k) EXPECT_EQ(lanes[k], TruncToInt(doubles[i + k])) << doubles[i + k];
    }
}

}  // namespace
