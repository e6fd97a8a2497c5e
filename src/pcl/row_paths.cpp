// The effects that the per-pixel driver runs a band of rows at a time.
#include "pcl/row_path.h"

#include <cstring>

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

// The type information that the processor's virtual table points to, or null. A host's class
// built without type information (-fno-rtti) has a null pointer there, which typeid would
// follow; the platform's C++ ABI keeps the pointer in the slot before the table's first
// function, and the table's address in the first word of the object.
const std::type_info* DynamicTypeOf(const FCSinglePixelProcessBase& proc) {
    const std::type_info* const* table;
    std::memcpy(&table, static_cast<const void*>(&proc), sizeof table);
    return table[-1];
}

}  // namespace

// The dynamic type must be the class itself: a subclass may override what the row form does.
const RowHooks* FindRowPath(const FCSinglePixelProcessBase& proc) {
    const std::type_info* type = DynamicTypeOf(proc);
    if (!type) return nullptr;
    for (const RowHooks* hooks : kRowPaths)
        if (*type == *hooks->type) return hooks;
    return nullptr;
}

}  // namespace rastrelle
