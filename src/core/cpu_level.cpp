// The processor probe behind the library's vector kernels, and the cap tests put on it.
#include "core/cpu_level.h"

#include <algorithm>
#include <atomic>

namespace rastrelle {

namespace {

std::atomic<CpuLevel> gCap{CpuLevel::kAvx2};

CpuLevel Probe() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return CpuLevel::kAvx2;
    return CpuLevel::kSse2;  // every x86-64 processor has SSE2
}

}  // namespace

CpuLevel ActiveCpuLevel() {
    static const CpuLevel probed = Probe();
    return std::min(probed, gCap.load(std::memory_order_relaxed));
}

CpuLevel CapCpuLevel(CpuLevel cap) { return gCap.exchange(cap, std::memory_order_relaxed); }

}  // namespace rastrelle
