// What the fake filter and morphology primitives of this test program return.
#pragma once

#include <ipp_types.h>

struct FakeFilters {
    IppStatus status = ippStsNoErr;  // every call but the failing one
    int failingCall = 0;             // 1 for the first call; 0 for none
    IppStatus failure = ippStsSizeErr;
    int calls = 0;
};

extern FakeFilters g_fakeFilters;
