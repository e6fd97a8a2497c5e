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

// Opaque black outside the source's width x height pixels from the destination's first storage
// row on: its storage rows above them (the picture's top rows) and its columns to their right.
void FillOutside(void* dst, const Image32& d, const Image32& s) {
    const int rowsAbove = d.height - s.height;
    if (rowsAbove > 0) DIFillColor32Ex(dst, kOpaqueBlack, 0, 0, d.width, rowsAbove);
    if (d.width > s.width && s.height > 0) {
        DIFillColor32Ex(dst, kOpaqueBlack, s.width, rowsAbove, d.width - s.width, s.height);
    }
}

// The conversion writes alpha 255 with the colours, so filling the pixels it writes first would
// change nothing: only the rest is filled.
int ConvertInto(void* dst, void* src, ColourConversion convertOpaque) {
    if (!PassStandardChecks(dst, src)) return 0;
    // The conversions are not in-place ones, so one image as both takes its colours from a copy.
    const DistinctSource source(dst, src);
    if (!source.Get()) return 0;
    const Image32 d = *As32Bit(dst), s = *source.Get();
    if (d.width < s.width || d.height < s.height) return 0;
    FillOutside(dst, d, s);
    if (const IppStatus status = convertOpaque(s.bits, s.pitch, d.bits, d.pitch, s.Size()); status < 0) {
        LogIppStatus(status);
        return 0;
    }
    return 1;
}

}  // namespace

extern "C" int HSVToRGB(void* dst, void* src) { return ConvertInto(dst, src, kxipp::HSVToRGBOpaque); }
extern "C" int RGBToHSV(void* dst, void* src) { return ConvertInto(dst, src, kxipp::RGBToHSVOpaque); }
extern "C" int HLSToRGB(void* dst, void* src) { return ConvertInto(dst, src, kxipp::HLSToRGBOpaque); }
extern "C" int RGBToHLS(void* dst, void* src) { return ConvertInto(dst, src, kxipp::RGBToHLSOpaque); }
