// The level primitives run at, and the pick of a primitive's form.
#include "support/isa_levels.h"

#include <kxipp/forms.h>

#include <gtest/gtest.h>

using kxipp::Isa;

namespace {

int ScalarForm() { return 0; }
int Sse2Form() { return 1; }
int Avx2Form() { return 2; }

}  // namespace

TEST(IsaLevels, CapLowersTheLevelAndLiftsAgain) {
    // CapIsa returns the cap it replaces, not the level in force: the last such call expects Avx2
    // back even where the processor probes lower. That call also restores the cap found here, so
    // the tests that run afterwards keep their level.
    const Isa before = kxipp::CapIsa(Isa::Scalar);
    EXPECT_EQ(kxipp::ActiveIsa(), Isa::Scalar);
    kxipp::CapIsa(Isa::Avx2);
    EXPECT_EQ(kxipp::ActiveIsa(), kxipp::ProbedIsa());
    EXPECT_EQ(kxipp::CapIsa(before), Isa::Avx2);
    // Every x86-64 processor has SSE2.
    EXPECT_GE(kxipp::ProbedIsa(), Isa::Sse2);
}

TEST(IsaLevels, PickTakesTheHighestFormAtOrBelowTheLevel) {
    using Form = int (*)();
    struct Case {
        kxipp::Forms<Form> forms;
        int atScalar, atSse2, atAvx2;
    };
    // Each form returns its own number, so the result names the form picked. An empty slot falls
    // through to the next lower form: without an Sse2 form, level Sse2 gives 0.
    const Case cases[] = {
        {{ScalarForm, Sse2Form, Avx2Form}, 0, 1, 2},
        {{ScalarForm, Sse2Form}, 0, 1, 1},
        {{ScalarForm, nullptr, Avx2Form}, 0, 0, 2},
        {{ScalarForm}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        test_support::ForScalarAndActiveIsa([&](Isa isa) {
            const int expected = isa == Isa::Scalar ? c.atScalar : isa == Isa::Sse2 ? c.atSse2 : c.atAvx2;
            EXPECT_EQ(kxipp::Pick(c.forms)(), expected) << test_support::IsaName(isa);
        });
    }
}
