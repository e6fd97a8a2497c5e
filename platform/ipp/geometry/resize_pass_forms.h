// The vector forms of the resampling passes for x86 processors: SSE2 (always there on x86-64) and
// AVX2 (taken when the processor has it). All forms give identical results.
#pragma once

#include "geometry/resize_filter.h"

#include <cstdint>

#if defined(__SSE2__)
#define KXIPP_X86_FORMS 1

namespace kxipp {

bool HaveAvx2();

void ResampleRowSse2(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst);
void ResampleRowSse2(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst);
void BlendRowsSse2(const uint8_t* const* rows, const int16_t* weights, int rowCount, int16_t* dst, int n);
void BlendRowsSse2(const int16_t* const* rows, const int16_t* weights, int rowCount, uint8_t* dst, int n);

void ResampleRowAvx2(const uint8_t* src, int origin, const AxisFilter& filter, int16_t* dst);
void ResampleRowAvx2(const int16_t* src, int origin, const AxisFilter& filter, uint8_t* dst);
void BlendRowsAvx2(const uint8_t* const* rows, const int16_t* weights, int rowCount, int16_t* dst, int n);
void BlendRowsAvx2(const int16_t* const* rows, const int16_t* weights, int rowCount, uint8_t* dst, int n);

}  // namespace kxipp

#endif
