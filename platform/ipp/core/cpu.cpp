// The processor probe and the test cap on the level vector code runs at.
#include <kxipp/cpu.h>

#include <algorithm>
#include <atomic>

namespace kxipp {

namespace {

std::atomic<Isa> gCap{Isa::Avx2};

Isa Probe() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
    if (__builtin_cpu_supports("sse2")) return Isa::Sse2;
    return Isa::Scalar;
}

}  // namespace

Isa ProbedIsa() {
    static const Isa probed = Probe();
    return probed;
}

Isa ActiveIsa() { return std::min(ProbedIsa(), gCap.load(std::memory_order_relaxed)); }

Isa CapIsa(Isa cap) { return gCap.exchange(cap, std::memory_order_relaxed); }

}  // namespace kxipp
