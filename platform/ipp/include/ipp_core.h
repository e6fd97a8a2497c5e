// Core entry points of the IPP-compatible primitives: start-up, status texts, allocation.
//
// Readings taken where IPP's reference leaves room:
// - ippStaticInit selects nothing (there is one code path) and returns ippStsNoErr.
// - ippGetStatusString gives "name: text" with the 6.x/7.x header texts; an unknown code gives
//   the text of ippStsUnknownStatusCodeErr. No text contains a '%'.
// - Every allocator is 64-byte aligned and backed by one allocator, so the frees are
//   interchangeable; freeing null does nothing; sizes of 0 or less (or overflowing) give null.
//   ippiMalloc rows are padded to a multiple of 64 bytes.
#pragma once

#include "ipp_types.h"

IppStatus ippStaticInit(void);
const char* ippGetStatusString(IppStatus code);

void* ippMalloc(int length);
void ippFree(void* ptr);
Ipp8u* ippsMalloc_8u(int length);
void ippsFree(void* ptr);
Ipp8u* ippiMalloc_8u_C1(int widthPixels, int heightPixels, int* pStepBytes);
Ipp8u* ippiMalloc_8u_C4(int widthPixels, int heightPixels, int* pStepBytes);
void ippiFree(void* ptr);
