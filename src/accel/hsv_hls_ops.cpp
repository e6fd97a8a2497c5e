// 32-bit pixels to and from HSV and HLS, into a destination first made opaque black.
#include <rastrelle/accel_color.h>
#include <rastrelle/fills_blits.h>

#include "accel/distinct_source.h"
#include "accel/status_log.h"

#include <ipp_hsv_hls.h>

using namespace rastrelle;

namespace {

constexpr unsigned kOpaqueBlack = 0xFF000000u;

using ColourConversion = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

int ConvertInto(void* dst, void* src, ColourConversion convert) {
    if (!PassStandardChecks(dst, src)) return 0;
    // The fill comes first, so one image as both takes its colours from a copy.
    return WithDistinctSource(dst, src, [&](const Image32& d, const Image32& s) {
        if (d.width < s.width || d.height < s.height) return 0;
        DIFillColor32(dst, kOpaqueBlack);
        if (const IppStatus status = convert(s.bits, s.pitch, d.bits, d.pitch, s.Size()); status < 0) {
            LogIppStatus(status);
            return 0;
        }
        return 1;
    });
}

}  // namespace

extern "C" int HSVToRGB(void* dst, void* src) { return ConvertInto(dst, src, ippiHSVToRGB_8u_AC4R); }
extern "C" int RGBToHSV(void* dst, void* src) { return ConvertInto(dst, src, ippiRGBToHSV_8u_AC4R); }
extern "C" int HLSToRGB(void* dst, void* src) { return ConvertInto(dst, src, ippiHLSToRGB_8u_AC4R); }
extern "C" int RGBToHLS(void* dst, void* src) { return ConvertInto(dst, src, ippiRGBToHLS_8u_AC4R); }
