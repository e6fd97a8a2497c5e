// The table of row forms at one vector level: every row loop of colour/lane_rows.h on lanes V,
// each behind Entry<row>::Run, the level's entry point (compiled for the level, with the loop and
// its lane operations inlined into it).
#pragma once

#include "colour/colour_rows.h"
#include "colour/hsv_hls_lanes.h"
#include "colour/lane_rows.h"

namespace kxipp {

template <typename V, template <auto> class Entry>
constexpr ColourRows LaneColourRows() {
    using namespace hsv_hls_lanes;
    using grey_ycbcr_lanes::GreyPixels;
    constexpr Alpha kKept = Alpha::kKept, kSet = Alpha::kSet;
    return {
        {{Entry<&LanePixelRow<V, RgbToHsv<V>, RgbToHsvPixel, kKept>>::Run,
          Entry<&LanePixelRow<V, RgbToHsv<V>, RgbToHsvPixel, kSet>>::Run},
         {Entry<&LanePixelRow<V, HsvToRgb<V>, HsvToRgbPixel, kKept>>::Run,
          Entry<&LanePixelRow<V, HsvToRgb<V>, HsvToRgbPixel, kSet>>::Run},
         {Entry<&LanePixelRow<V, RgbToHls<V>, RgbToHlsPixel, kKept>>::Run,
          Entry<&LanePixelRow<V, RgbToHls<V>, RgbToHlsPixel, kSet>>::Run},
         {Entry<&LanePixelRow<V, HlsToRgb<V>, HlsToRgbPixel, kKept>>::Run,
          Entry<&LanePixelRow<V, HlsToRgb<V>, HlsToRgbPixel, kSet>>::Run}},
        Entry<&LaneGreyRow<V>>::Run,
        Entry<&LanePixelRow<V, GreyPixels<V>, GreyPixel, kSet>>::Run,
        Entry<&LaneToYCbCr<V>>::Run,
        {Entry<&LaneFromYCbCr<V, kKept>>::Run, Entry<&LaneFromYCbCr<V, kSet>>::Run},
    };
}

}  // namespace kxipp
