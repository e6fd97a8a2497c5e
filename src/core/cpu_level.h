// The instruction-set levels of the library's own vector kernels, the one level in force, and
// the pick of a kernel's form. Pick once per call and hand the form down, never per row.
#pragma once

namespace rastrelle {

// Ordered: each level has everything of the ones below it.
enum class CpuLevel { kScalar, kSse2, kAvx2 };

// The processor's level, lowered by CapCpuLevel.
CpuLevel ActiveCpuLevel();

// For tests: no kernel runs above cap from now on (kAvx2 lifts the cap). Returns the cap that
// was in force.
CpuLevel CapCpuLevel(CpuLevel cap);

// One kernel's forms; a level without its own form (nullptr) runs the one below it.
template <typename Form>
struct LevelForms {
    Form scalar;
    Form sse2 = nullptr;
    Form avx2 = nullptr;
};

template <typename Form>
Form PickForm(const LevelForms<Form>& forms) {
    const CpuLevel level = ActiveCpuLevel();
    if (level >= CpuLevel::kAvx2 && forms.avx2) return forms.avx2;
    if (level >= CpuLevel::kSse2 && forms.sse2) return forms.sse2;
    return forms.scalar;
}

}  // namespace rastrelle

// Marks a function compiled for AVX2; only such functions use it, so a processor without AVX2
// never meets its code.
#define RASTRELLE_AVX2 __attribute__((target("avx2")))
