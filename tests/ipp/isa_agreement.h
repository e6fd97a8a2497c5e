// Byte-for-byte agreement of a primitive's forms: it is run at every instruction-set level the
// processor has and must give, each time, the bytes and the status it gives in plain C++.
#pragma once

#include "c4_buffer.h"
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// A w x h picture of random bytes, its rows padded to an odd step.
inline C4Buffer RandomPicture(int w, int h, unsigned seed) {
    C4Buffer b(w, h, Grey(0), 12);
    std::mt19937 gen(seed);
    for (Ipp8u& v : b.bytes) v = static_cast<Ipp8u>(gen());
    return b;
}

// op(dst) writes into a w x h destination that starts as the same random bytes at every level.
template <typename Op>
void ExpectSameAtEveryIsa(const std::string& what, int w, int h, Op&& op) {
    const C4Buffer start = RandomPicture(w, h, 7);
    C4Buffer reference = start;
    IppStatus referenceStatus = ippStsNoErr;
    test_support::ForEachIsa([&](kxipp::Isa isa) {
        C4Buffer dst = start;
        const IppStatus status = op(dst);
        if (isa == kxipp::Isa::Scalar) {
            reference = dst;
            referenceStatus = status;
            return;
        }
        EXPECT_EQ(status, referenceStatus) << what << " at " << test_support::IsaName(isa);
        EXPECT_TRUE(dst.bytes == reference.bytes) << what << " at " << test_support::IsaName(isa);
    });
}
