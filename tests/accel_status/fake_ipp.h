// Statuses the fake resize, mirror and composition primitives of this test program return.
#pragma once

#include <ipp_types.h>

struct FakeIpp {
    IppStatus query = ippStsNoErr;   // ippiResizeGetBufSize
    int bufferSize = 16;
    IppStatus rect = ippStsNoErr;    // ippiGetResizeRect (which reports the source rectangle)
    IppStatus resize = ippStsNoErr;  // ippiResizeSqrPixel_8u_C4R
    IppStatus mirror = ippStsNoErr;
    IppStatus alphaComp = ippStsNoErr;
};

extern FakeIpp g_fakeIpp;
