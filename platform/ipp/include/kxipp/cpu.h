// The instruction-set levels vector code comes in, and the one level in force: one probe for the IPP
// layer's primitives and the library's own kernels above it, so that one cap holds both.
#pragma once

namespace kxipp {

// Ordered: each level has everything of the ones below it.
enum class Isa { Scalar, Sse2, Avx2 };

// What the processor offers, asked once.
Isa ProbedIsa();

// The level vector code runs at: the processor's, lowered by CapIsa.
Isa ActiveIsa();

// For tests: no primitive or kernel runs above cap from now on (Isa::Avx2 lifts the cap). Returns the cap
// that was in force.
Isa CapIsa(Isa cap);

}  // namespace kxipp

// Marks a function compiled for AVX2. Only functions that carry it use AVX2, so inline helpers of
// shared headers are never compiled for it and a processor without it never meets its code.
#define KXIPP_AVX2 __attribute__((target("avx2")))

// The same for every function defined between the two: kernels written once for every level (see
// kxipp/lanes.h) are instantiated for AVX2 there. Open it after every other header.
#if defined(__clang__)
#define KXIPP_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define KXIPP_AVX2_END _Pragma("clang attribute pop")
#else
#define KXIPP_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define KXIPP_AVX2_END _Pragma("GCC pop_options")
#endif
