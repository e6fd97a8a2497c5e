// The instruction-set levels of the IPP layer's primitives and the library's kernels, as tests
// choose them. Every program that reaches vector code runs once per level (--isa=, see
// support/isa_main.cpp), so a test checks the level in force against a reference.
#pragma once

#include <kxipp/cpu.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace test_support {

const char* IsaName(kxipp::Isa isa);

// The level named scalar, sse2 or avx2.
std::optional<kxipp::Isa> ParseIsa(std::string_view name);

// Holds vector code to at most a level while it lives, then restores the cap in force before.
class IsaCap {
public:
    explicit IsaCap(kxipp::Isa cap) : before_(kxipp::CapIsa(std::min(cap, kxipp::ActiveIsa()))) {}
    ~IsaCap() { kxipp::CapIsa(before_); }
    IsaCap(const IsaCap&) = delete;
    IsaCap& operator=(const IsaCap&) = delete;

private:
    kxipp::Isa before_;
};

// What fn() gives in plain C++: the reference a test compares the level in force with.
template <typename Fn>
auto AtScalar(Fn&& fn) {
    const IsaCap cap(kxipp::Isa::Scalar);
    return fn();
}

// Calls fn(Isa::Scalar), then fn(the level in force) if that is above it, with vector code held
// to each in turn. A test that compares fn's results at the level in force with those in plain C++
// checks every vector form this processor has over the runs of its program, one per level.
template <typename Fn>
void ForScalarAndActiveIsa(Fn&& fn) {
    const kxipp::Isa active = kxipp::ActiveIsa();
    {
        const IsaCap cap(kxipp::Isa::Scalar);
        fn(kxipp::Isa::Scalar);
    }
    if (active != kxipp::Isa::Scalar) fn(active);
}

}  // namespace test_support
