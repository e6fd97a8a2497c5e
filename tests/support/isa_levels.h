// The instruction-set levels of the IPP layer, as tests choose them.
#pragma once

#include <core/cpu.h>

#include <optional>
#include <string_view>

namespace test_support {

const char* IsaName(kxipp::Isa isa);

// The level named scalar, sse2 or avx2.
std::optional<kxipp::Isa> ParseIsa(std::string_view name);

// Calls fn(isa) once for each level from Isa::Scalar up to the one in force, with the layer's
// primitives held to that level; the cap in force before is restored afterwards. A test that
// compares fn's results at each level with those at Isa::Scalar checks every vector form this
// processor has.
template <typename Fn>
void ForEachIsa(Fn&& fn) {
    const kxipp::Isa top = kxipp::ActiveIsa();
    const kxipp::Isa before = kxipp::CapIsa(top);
    struct Restore {
        kxipp::Isa cap;
        ~Restore() { kxipp::CapIsa(cap); }
    } restore{before};
    for (int level = 0; level <= static_cast<int>(top); ++level) {
        const auto isa = static_cast<kxipp::Isa>(level);
        kxipp::CapIsa(isa);
        fn(isa);
    }
}

}  // namespace test_support
