/*
 * Compares ExactDivision with built-in truncating division for divisors 1 to 255 and numerators up
 * to 255 times the divisor.
 */
#include "core/exact_division.h"

#include <gtest/gtest.h>

namespace {

TEST(ExactDivision, MatchesTruncatingDivisionOverItsWholeRange) {
    for (uint32_t divisor = 1; divisor <= 255; ++divisor) {
        const rastrelle::ExactDivision divide(divisor);
        for (uint32_t n = 0; n <= 255 * divisor; ++n) ASSERT_EQ(divide(n), n / divisor) << n << " / " << divisor;
    }
}

}  // namespace
