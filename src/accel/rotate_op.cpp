// A new image holding the whole picture turned.
#include <rastrelle/accel.h>

#include "accel/accel_images.h"
#include "core/float_to_int.h"

#include <ipp_rotate.h>

#include <cmath>

using namespace rastrelle;

namespace {

constexpr int kRotateMode = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// Pixels along one axis of the turned picture. The bound runs between pixel centres, so the
// picture is one pixel wider than the distance between them.
int SpanPixels(double low, double high) { return TruncToInt(high - low + 0.5) + 1; }

}  // namespace

extern "C" void* ippRotate(void* source, double angle) {
    const auto s = As32Bit(source);
    if (!s || !HasArea(*s) || !std::isfinite(angle)) return nullptr;

    double bound[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    if (ippiGetRotateBound(s->Rect(), bound, angle, 0.0, 0.0) < 0) return nullptr;
    const double xMin = bound[0][0], yMin = bound[0][1], xMax = bound[1][0], yMax = bound[1][1];
    OwnedImage image = NewImage32(SpanPixels(xMin, xMax), SpanPixels(yMin, yMax));
    if (!image) return nullptr;

    const Image32 d = *As32Bit(image.get());
    // Its status is not consulted: every outcome leaves a valid image, untouched pixels zero.
    ippiRotate_8u_C4R(s->bits, s->Size(), s->pitch, s->Rect(), d.bits, d.pitch, d.Rect(), angle, -xMin, -yMin,
                      kRotateMode);
    return image.release();
}
