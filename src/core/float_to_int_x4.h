// TruncToInt on the SSE2 lanes of x86-64, for loops that convert many values at once: each
// lane gives exactly what TruncToInt gives for its value (truncation toward zero; NaN or a
// value outside the int range gives INT_MIN), because both are the processor's truncating
// conversion.
#pragma once

#include <emmintrin.h>

namespace rastrelle {

// Four floats to four ints.
inline __m128i TruncToInt4(__m128 values) { return _mm_cvttps_epi32(values); }

// Two doubles to two ints, in the low two lanes (the upper two are 0).
inline __m128i TruncToInt2(__m128d values) { return _mm_cvttpd_epi32(values); }

}  // namespace rastrelle
