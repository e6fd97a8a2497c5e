// The text of each status code.
#include "ipp_core.h"

#include <algorithm>
#include <iterator>

namespace {

// Turns a status code into a fixed English text by binary search in a constant table. The table is
// ordered by numeric code, so errors, which are negative, come first, then ippStsNoErr, then the
// warnings. A compile-time check guards that order, because the search gives wrong answers without
// it. A code that has no entry gets the text of ippStsUnknownStatusCodeErr, so a lookup does not
// return null.
struct StatusText {
    IppStatus code;
    // Points to a string literal, which lives as long as the program; callers of
    // ippGetStatusString receive this very pointer and must not free it.
    const char* text;
};

// Sorted by code, so a lookup can bisect.
constexpr StatusText kStatusTexts[] = {
    {ippStsNotSupportedModeErr, "ippStsNotSupportedModeErr: The requested mode is currently not supported"},
    {ippStsBorderErr, "ippStsBorderErr: Illegal value for border type"},
    {ippStsUnknownStatusCodeErr, "ippStsUnknownStatusCodeErr: Unknown Status Code"},
    {ippStsResizeNoOperationErr, "ippStsResizeNoOperationErr: One of the output image dimensions is less than 1 pixel"},
    {ippStsNotEvenStepErr, "ippStsNotEvenStepErr: Step value is not pixel multiple"},
    {ippStsZeroMaskValuesErr, "ippStsZeroMaskValuesErr: All values of the mask are zero"},
    {ippStsQuadErr, "ippStsQuadErr: The quadrangle is nonconvex or degenerates into triangle, line or point"},
    {ippStsRectErr, "ippStsRectErr: Size of the rectangle region is less than or equal to 1"},
    {ippStsCoeffErr, "ippStsCoeffErr: Unallowable values of the transformation coefficients"},
    {ippStsNumChannelsErr, "ippStsNumChannelsErr: Bad or unsupported number of channels"},
    {ippStsAlphaTypeErr, "ippStsAlphaTypeErr: Illegal type of image compositing operation"},
    {ippStsGammaRangeErr, "ippStsGammaRangeErr: Gamma range bounds is less than or equal to zero"},
    {ippStsTrnglAsymErr, "ippStsTrnglAsymErr: Triangle asymmetry is less than -PI, or greater than or equal to PI"},
    {ippStsStrideErr, "ippStsStrideErr: Stride value is less than the row length"},
    {ippStsWtOffsetErr, "ippStsWtOffsetErr: Invalid offset value of wavelet filter"},
    {ippStsAnchorErr, "ippStsAnchorErr: Anchor point is outside the mask"},
    {ippStsMaskSizeErr, "ippStsMaskSizeErr: Invalid mask size"},
    {ippStsFIRLenErr, "ippStsFIRLenErr: Length of a FIR filter is less than or equal to zero"},
    {ippStsDlyLineIndexErr, "ippStsDlyLineIndexErr: Invalid value of the delay line sample index"},
    {ippStsResizeFactorErr, "ippStsResizeFactorErr: Resize factor(s) is less than or equal to zero"},
    {ippStsInterpolationErr, "ippStsInterpolationErr: Invalid interpolation mode"},
    {ippStsMirrorFlipErr, "ippStsMirrorFlipErr: Invalid flip mode"},
    {ippStsThreshNegLevelErr, "ippStsThreshNegLevelErr: Negative value of the level in the threshold operation"},
    {ippStsThresholdErr, "ippStsThresholdErr: Invalid threshold bounds"},
    {ippStsContextMatchErr, "ippStsContextMatchErr: Context parameter doesn't match the operation"},
    {ippStsFftFlagErr, "ippStsFftFlagErr: Invalid value of the FFT flag parameter"},
    {ippStsFftOrderErr, "ippStsFftOrderErr: Invalid value of the FFT order parameter"},
    {ippStsStepErr, "ippStsStepErr: Step value is not valid"},
    {ippStsScaleRangeErr, "ippStsScaleRangeErr: Scale bounds are out of the range"},
    {ippStsDataTypeErr, "ippStsDataTypeErr: Bad or unsupported data type"},
    {ippStsOutOfRangeErr, "ippStsOutOfRangeErr: Argument is out of range or point is outside the image"},
    {ippStsDivByZeroErr, "ippStsDivByZeroErr: An attempt to divide by zero"},
    {ippStsMemAllocErr, "ippStsMemAllocErr: Not enough memory allocated for the operation"},
    {ippStsNullPtrErr, "ippStsNullPtrErr: Null pointer error"},
    {ippStsRangeErr, "ippStsRangeErr: Bad values of bounds: the lower bound is greater than the upper bound"},
    {ippStsSizeErr, "ippStsSizeErr: Wrong value of data size"},
    {ippStsBadArgErr, "ippStsBadArgErr: Function arg/param is bad"},
    {ippStsNoMemErr, "ippStsNoMemErr: Not enough memory for the operation"},
    {ippStsSAReservedErr3, "ippStsSAReservedErr3: Unknown/unspecified error, -3"},
    {ippStsErr, "ippStsErr: Unknown/unspecified error, -2"},
    {ippStsSAReservedErr1, "ippStsSAReservedErr1: Unknown/unspecified error, -1"},
    {ippStsNoErr, "ippStsNoErr: No error, it's OK"},
    {ippStsNoOperation, "ippStsNoOperation: No operation has been executed"},
    {ippStsEvenMedianMaskSize, "ippStsEvenMedianMaskSize: Even size of the Median Filter mask was replaced by the odd one"},
    {ippStsNonIntelCpu, "ippStsNonIntelCpu: The target cpu is not Genuine Intel"},
    {ippStsNoOperationInDll, "ippStsNoOperationInDll: The function does nothing in the dynamic version of the library"},
    {ippStsAffineQuadChanged, "ippStsAffineQuadChanged: 4th vertex of destination quad is not equal to customer's one"},
    {ippStsWrongIntersectROI, "ippStsWrongIntersectROI: Wrong ROI that has no intersection with the source or destination ROI. No operation"},
    {ippStsWrongIntersectQuad, "ippStsWrongIntersectQuad: Wrong quadrangle that has no intersection with the source or destination ROI. No operation"},
    {ippStsDoubleSize, "ippStsDoubleSize: Sizes of image are not multiples of 2"},
    {ippStsNoAntialiasing, "ippStsNoAntialiasing: The mode does not support antialiasing"},
};

// A new entry has to go at the place its numeric value gives it, or the build stops here. For the
// errors that means the most negative first: -3, -2, -1 just before ippStsNoErr. Two entries with
// the same code would still pass, since neither is less than the other, and the search would then
// find the first of them.
static_assert(std::is_sorted(std::begin(kStatusTexts), std::end(kStatusTexts),
                             [](const StatusText& a, const StatusText& b) { return a.code < b.code; }));

}  // namespace

// Reads constant data only, so it needs no initialisation and can run on several threads at once.
const char* ippGetStatusString(IppStatus code) {
    const auto* end = std::end(kStatusTexts);
    // Finds the first entry whose code is not less than the one asked for. For -2 the entry of -3
    // is less and is passed over, and the search stops at ippStsErr. A code without an entry stops
    // at the next greater one, or at end when it exceeds them all.
    const auto* found = std::lower_bound(std::begin(kStatusTexts), end, code,
                                         [](const StatusText& entry, IppStatus c) { return entry.code < c; });
    // The test against end comes first because end must not be dereferenced; the comparison of
    // codes then rejects a neighbour that the search stopped at for want of an exact match.
    if (found != end && found->code == code) return found->text;
    // Goes one call deep, since the table holds an entry for ippStsUnknownStatusCodeErr. That
    // entry must stay: without it this call would repeat itself without end.
    return ippGetStatusString(ippStsUnknownStatusCodeErr);
}
