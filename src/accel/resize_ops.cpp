// Stretch, letterbox fit and scale of whole images through the IPP resampler.
#include <rastrelle/accel.h>

#include "accel/accel_images.h"
#include "accel/ipp_buffer.h"
#include "accel/status_log.h"
#include "core/float_to_int.h"

#include <ipp_resize.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace rastrelle;

namespace {

constexpr int kChannels = 4;
// The size query and the resampling both take this mode, so the work buffer is sized for the
// filter that later uses it; the two calls must keep the same value.
constexpr int kResizeMode = IPPI_INTER_LINEAR | IPPI_ANTIALIASING;

IppStatus Resample(const Image32& s, const Image32& d, IppiRect dstRoi, double xFactor, double yFactor,
                   double xShift, double yShift, Ipp8u* buffer) {
    return ippiResizeSqrPixel_8u_C4R(s.bits, s.Size(), s.pitch, s.Rect(), d.bits, d.pitch, dstRoi, xFactor, yFactor,
                                     xShift, yShift, kResizeMode, buffer);
}

// Resamples the whole of s into dstRoi of d through a buffer of the size the query reports;
// nullopt when the query fails or reports no size.
std::optional<IppStatus> ResampleWithArray(const Image32& s, const Image32& d, IppiRect dstRoi, double xFactor,
                                           double yFactor, IppStatus& queryStatus) {
    int size = 0;
    queryStatus = ippiResizeGetBufSize(s.Rect(), dstRoi, kChannels, kResizeMode, &size);
    // Positive statuses, which are IPP warnings, stop here too, while ResizeLetterBox gives up
    // only on negative ones. If just the size is bad, queryStatus stays ippStsNoErr.
    if (queryStatus != ippStsNoErr || size <= 0) return std::nullopt;
    const auto buffer = std::make_unique<Ipp8u[]>(static_cast<std::size_t>(size));
    return Resample(s, d, dstRoi, xFactor, yFactor, 0.0, 0.0, buffer.get());
}

}  // namespace

// Each axis gets its own factor, so proportions are not kept: 200 x 100 into 100 x 100 scales by
// 0.5 and 1.0. The source comes first here, the reverse of ResizeLetterBox.
int ippResizeEx(void* source, void* destination) {
    const auto s = As32Bit(source);
    const auto d = s ? As32Bit(destination) : std::nullopt;
    if (!s || !d) {
        LogFixedText(kLogInputInvalid);
        return 0;
    }
    IppStatus queryStatus = ippStsNoErr;
    const auto status = ResampleWithArray(*s, *d, d->Rect(), double(d->width) / double(s->width),
                                          double(d->height) / double(s->height), queryStatus);
    if (!status) {
        LogFixedText(kLogBufferQueryStatus, queryStatus);
        return 0;
    }
    // Success is logged as well, and a warning status makes the call return 0 even though the
    // resampler ran.
    LogFixedText(kLogResizeStatus, *status);
    return *status == ippStsNoErr ? 1 : 0;
}

int ResizeLetterBox(void* destination, void* source) {
    if (!PassStandardChecks(destination, source)) return 0;
    const Image32 s = *As32Bit(source);
    const Image32 d = *As32Bit(destination);
    if (!HasArea(s) || !HasArea(d)) return 0;

    // The smaller ratio lets both sides fit. A 400 x 200 source in a 300 x 300 destination gives
    // min(0.75, 1.5) = 0.75, a 300 x 150 box and offsets 0 and 75. The bars around the box are not
    // painted here.
    const double scale = std::min(double(d.width) / double(s.width), double(d.height) / double(s.height));
    const int fitWidth = TruncToInt(s.width * scale);
    const int fitHeight = TruncToInt(s.height * scale);
    // An odd remainder leaves its extra pixel on the far side: 5 spare columns split into 2 before
    // the box and 3 after.
    const int offsetX = (d.width - fitWidth) / 2;
    const int offsetY = (d.height - fitHeight) / 2;
    const IppiRect box{offsetX, offsetY, fitWidth, fitHeight};

    int size = 0;
    IppStatus status = ippiResizeGetBufSize(s.Rect(), box, kChannels, kResizeMode, &size);
    if (status < 0) {
        LogIppStatus(status);
        return 0;
    }
    // A null buffer is handed on: the resampler refuses it with its null-pointer status.
    const IppBuffer<ippsFree> buffer(ippsMalloc_8u(size));
    // The shifts carry the scaled source from the origin to the box's corner; without them picture
    // and box would not line up.
    status = Resample(s, d, box, scale, scale, double(offsetX), double(offsetY), buffer.get());
    if (status < 0) LogIppStatus(status);
    return status >= 0 ? 1 : 0;
}

extern "C" int ippResize(void* source, void* destination, int mode) {
    switch (mode) {
        case RESIZE_STRETCH:
            return ippResizeEx(source, destination);
        case RESIZE_LETTERBOX:
            return ResizeLetterBox(destination, source);
        default:
            return 0;
    }
}

// Returns a new image that the caller owns, or null on failure, with nothing logged.
extern "C" void* ippResizeScale(void* source, double xFactor, double yFactor) {
    const auto s = As32Bit(source);
    // NaN fails the finite test, and zero or negative factors fail the second.
    const auto isFactor = [](double f) { return std::isfinite(f) && f > 0.0; };
    if (!s || !isFactor(xFactor) || !isFactor(yFactor)) return nullptr;

    IppiRect rect{0, 0, 0, 0};
    if (ippiGetResizeRect(s->Rect(), &rect, xFactor, yFactor, 0.0, 0.0, IPPI_INTER_LINEAR) != ippStsNoErr) {
        return nullptr;
    }
    OwnedImage image = NewImage32(rect.width, rect.height);
    if (!image) return nullptr;
    IppStatus queryStatus = ippStsNoErr;
    const auto status = ResampleWithArray(*s, *As32Bit(image.get()), rect, xFactor, yFactor, queryStatus);
    // A resampling warning is accepted, but a warning from the size query has already become
    // nullopt. Returning early frees the image through its owner.
    if (!status || *status < 0) return nullptr;
    return image.release();
}
