// The plain C++ row kernels of erosion and dilation, and the pick among the levels.
#include "morphology/pick_rows.h"

#include "core/forms.h"
#include "morphology/pick_row_forms.h"
#include "morphology/pick_rows_scalar.h"

namespace kxipp {

namespace {

template <typename Pick>
void Down(const Ipp8u* const* rows, int count, Ipp8u* out, std::ptrdiff_t n) {
    scalar::Down<Pick>(rows, count, out, 0, n);
}
template <typename Pick>
void Across(const Ipp8u* in, int taps, Ipp8u* out, std::ptrdiff_t n) {
    scalar::Across<Pick>(in, taps, out, 0, n);
}
void Subtract(const Ipp8u* a, const Ipp8u* b, Ipp8u* out, std::ptrdiff_t n) { scalar::Subtract(a, b, out, 0, n); }
void Colour(const Ipp8u* in, Ipp8u* out, std::ptrdiff_t n) { scalar::Colour(in, out, 0, n); }

}  // namespace

const MorphRows kScalarMorphRows{
    {Down<Minimum>, Across<Minimum>}, {Down<Maximum>, Across<Maximum>}, Subtract, Colour};

const MorphRows& PickMorphRows() {
    return *Pick(Forms<const MorphRows*>{&kScalarMorphRows, &kSse2MorphRows, &kAvx2MorphRows});
}

}  // namespace kxipp
