// The scale that fits a region turned by a quarter into its own bounds.
#include <rastrelle/resample.h>

namespace {
constexpr int kHalfTurn = 180;
}

double CalcResizeScaleforRotate(const IMG_PARAM& param, int angle) {
    if (angle % kHalfTurn == 0) return 1.0;
    const double w = param.nRoiWidth;
    const double h = param.nRoiHeight;
    return h > w ? w / h : h / w;
}
