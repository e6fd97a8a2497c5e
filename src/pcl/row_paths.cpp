// The effects that the per-pixel driver runs a band of rows at a time.
#include "pcl/row_path.h"

namespace rastrelle {

namespace {

constexpr const RowHooks* kRowPaths[] = {
    &kInvertRows,
    &kEmbossRows,
    &kSetAlphaValueRows,
    &kFlipHorzRows,
    &kMirrorRows,
    &kFlipRows,
    &kGrayscaleRows,
    &kThresholdRows,
    &kBrightnessRows,
    &kContrastRows,
    &kGammaRows,
    &kMedianRows,
    &kRotate90Rows,
    &kRotate270Rows,
    &kMosaicRows,
    &kHueSaturationRows,
};

}  // namespace

// The dynamic type must be the class itself: a subclass may override what the row form does.
const RowHooks* FindRowPath(const FCSinglePixelProcessBase& proc) {
    const std::type_info& type = typeid(proc);
    for (const RowHooks* hooks : kRowPaths)
        if (type == *hooks->type) return hooks;
    return nullptr;
}

}  // namespace rastrelle
