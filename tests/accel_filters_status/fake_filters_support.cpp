// Stand-ins for the fixed filters and the 3 x 3 morphology, defined in the test program so that
// the linker takes them instead of the IPP layer's (each replaced file's entry points are all here).
#include "fake_filters.h"

#include <ipp_filter_fixed.h>
#include <ipp_morphology.h>

FakeFilters g_fakeFilters;

namespace {

IppStatus Pass() {
    ++g_fakeFilters.calls;
    return g_fakeFilters.calls == g_fakeFilters.failingCall ? g_fakeFilters.failure : g_fakeFilters.status;
}

}  // namespace

IppStatus ippiFilterSharpen_8u_C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return Pass(); }
IppStatus ippiFilterGauss_8u_C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize, IppiMaskSize) { return Pass(); }

IppStatus ippiErode3x3_8u_C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return Pass(); }
IppStatus ippiDilate3x3_8u_C4R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return Pass(); }
IppStatus ippiErode3x3_8u_AC4R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return Pass(); }
IppStatus ippiDilate3x3_8u_AC4R(const Ipp8u*, int, Ipp8u*, int, IppiSize) { return Pass(); }
IppStatus ippiDilate3x3_8u_C4IR(Ipp8u*, int, IppiSize) { return Pass(); }
