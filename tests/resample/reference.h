// A slow, literal model of the resampling kernels, written from their definitions: running
// positions, the scheme of interior pixels and exact edges, one pixel at a time. The kernels
// are checked against it; it shares no code with them.
#pragma once

#include <rastrelle/resample.h>

namespace resample_test::ref {

// The bottom-up kernels that share the interior-plus-exact-edge scheme.
enum class Bitmap { Near32, Bilinear32, Bilinear8, AlphaComposite, MaskBilinear, MaskNear };

void ResizeBitmap(const IMG_PARAM& src, const IMG_PARAM& dst, Bitmap kind);
void Near8(const IMG_PARAM& src, const IMG_PARAM& dst);

// Top-down planes; the region is at least 2 x 2.
void BilinearY(const IMG_PARAM& src, const IMG_PARAM& dst);
void NearY(const IMG_PARAM& src, const IMG_PARAM& dst);
void AverageY(const IMG_PARAM& src, const IMG_PARAM& dst);
void ChromaUV(const IMG_PARAM& src, const IMG_PARAM& dst, bool bilinear);

}  // namespace resample_test::ref
