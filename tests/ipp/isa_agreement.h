// Byte-for-byte agreement of a primitive's forms: it is run at every instruction-set level the
// processor has and must give, each time, the bytes and the status it gives in plain C++.
#pragma once

#include "c4_buffer.h"
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A w x h picture of random bytes (a linear congruential sequence: cheap on large frames), its rows
// padded past a multiple of the vector width.
inline C4Buffer RandomPicture(int w, int h, unsigned seed) {
    C4Buffer b(w, h, Grey(0), 12);
    uint32_t state = seed;
    for (Ipp8u& v : b.bytes) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<Ipp8u>(state >> 24);
    }
    return b;
}

// op(dst) writes into a w x h destination that starts as the same random bytes at every level.
// Nothing runs when the layer is held to plain C++: there is nothing to compare.
template <typename Op>
void ExpectSameAtEveryIsa(const std::string& what, int w, int h, Op&& op) {
    if (kxipp::ActiveIsa() == kxipp::Isa::Scalar) return;
    const C4Buffer start = RandomPicture(w, h, 7);
    C4Buffer reference = start;
    IppStatus referenceStatus = ippStsNoErr;
    test_support::ForScalarAndActiveIsa([&](kxipp::Isa isa) {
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
