// Forward gamma through the accelerated layer: a copy of all four bytes, then the gamma of the
// colour bytes in place.
#include <rastrelle/accel_tone.h>

#include "accel/accel_images.h"
#include "accel/status_log.h"

#include <ipp_copy.h>
#include <ipp_gamma.h>

using namespace rastrelle;

extern "C" int GammaCorrect(void* dst, void* src) {
    if (!PassStandardChecks(dst, src)) return 0;
    const Image32 d = *As32Bit(dst), s = *As32Bit(src);
    if (d.width < s.width || d.height < s.height) return 0;
    IppStatus status = ippiCopy_8u_C4R(s.bits, s.pitch, d.bits, d.pitch, s.Size());
    if (status >= 0) status = ippiGammaFwd_8u_AC4R(s.bits, s.pitch, d.bits, d.pitch, s.Size());
    if (status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}
