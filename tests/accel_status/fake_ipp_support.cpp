// Stand-ins for the primitives, defined in the test program so that the linker takes them
// instead of the IPP layer's (each replaced file's entry points are all defined here).
#include "fake_ipp.h"

#include <ipp_alpha_comp.h>
#include <ipp_mirror.h>
#include <ipp_resize.h>

FakeIpp g_fakeIpp;

IppStatus ippiResizeGetBufSize(IppiRect, IppiRect, int, int, int* pSize) {
    *pSize = g_fakeIpp.bufferSize;
    return g_fakeIpp.query;
}

IppStatus ippiGetResizeRect(IppiRect srcRoi, IppiRect* pDstRect, double, double, double, double, int) {
    *pDstRect = srcRoi;
    return g_fakeIpp.rect;
}

IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u*, IppiSize, int, IppiRect, Ipp8u*, int, IppiRect, double, double,
                                    double, double, int, Ipp8u*) {
    return g_fakeIpp.resize;
}

IppStatus ippiMirror_8u_C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiAxis) { return g_fakeIpp.mirror; }

IppStatus ippiAlphaComp_8u_AC4R(const Ipp8u*, int, const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiAlphaType) {
    return g_fakeIpp.alphaComp;
}
