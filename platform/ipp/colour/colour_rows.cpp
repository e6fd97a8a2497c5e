// The scalar row forms of the colour conversions, and the pick among the levels.
#include "colour/colour_rows.h"

#include <kxipp/forms.h>

#include "colour/lane_rows.h"

namespace kxipp {

// Initialisers follow the enum values, since HsvHlsRow indexes by them: kHsvToRgb with kSet is
// hsvHls[1][1], the second pair's second entry. A swapped entry would still compile, as all eight
// share one type.
const ColourRows kScalarColourRows{
    {{ScalarPixelRow<RgbToHsvPixel, Alpha::kKept>, ScalarPixelRow<RgbToHsvPixel, Alpha::kSet>},
     {ScalarPixelRow<HsvToRgbPixel, Alpha::kKept>, ScalarPixelRow<HsvToRgbPixel, Alpha::kSet>},
     {ScalarPixelRow<RgbToHlsPixel, Alpha::kKept>, ScalarPixelRow<RgbToHlsPixel, Alpha::kSet>},
     {ScalarPixelRow<HlsToRgbPixel, Alpha::kKept>, ScalarPixelRow<HlsToRgbPixel, Alpha::kSet>}},
    ScalarGreyRow,
    ScalarPixelRow<GreyPixel, Alpha::kSet>,
    ScalarToYCbCr,
    {ScalarFromYCbCr<Alpha::kKept>, ScalarFromYCbCr<Alpha::kSet>},
};

// The reference names a namespace-scope table, so it outlives the call.
const ColourRows& PickColourRows() {
    return *Pick(Forms<const ColourRows*>{&kScalarColourRows, &kSse2ColourRows, &kAvx2ColourRows});
}

}  // namespace kxipp
