#include <ipp_core.h>

#include <cstdio>

namespace {

// The library's one start-up step, run when it is loaded.
struct Startup {
    Startup() {
        std::fputs("KX_IPP initialize()\r\n", stdout);
        ippStaticInit();
    }
};

const Startup startup;

}  // namespace
