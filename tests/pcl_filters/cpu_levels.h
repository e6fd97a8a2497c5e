// Running a piece of code at each of the library's vector levels this processor has.
#pragma once

#include "core/cpu_level.h"

namespace filtertest {

// Calls fn(level) for each level from scalar up to the processor's, with the library's kernels
// held to it; the cap in force before is restored afterwards.
template <typename Fn>
void ForEachCpuLevel(Fn&& fn) {
    using rastrelle::CpuLevel;
    const CpuLevel before = rastrelle::CapCpuLevel(CpuLevel::kAvx2);
    const CpuLevel top = rastrelle::ActiveCpuLevel();
    struct Restore {
        CpuLevel cap;
        ~Restore() { rastrelle::CapCpuLevel(cap); }
    } restore{before};
    for (int level = 0; level <= static_cast<int>(top); ++level) {
        rastrelle::CapCpuLevel(static_cast<CpuLevel>(level));
        fn(static_cast<CpuLevel>(level));
    }
}

inline const char* LevelName(rastrelle::CpuLevel level) {
    switch (level) {
        case rastrelle::CpuLevel::kScalar: return "scalar";
        case rastrelle::CpuLevel::kSse2: return "sse2";
        case rastrelle::CpuLevel::kAvx2: return "avx2";
    }
    return "?";
}

}  // namespace filtertest
