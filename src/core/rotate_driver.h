// The frame shared by the nearest and the smooth rotation: refusals, the copy taken when the
// destination is the source, the destination's new geometry, and the walk over its rows.
#pragma once

#include "core/pixel_rows.h"
#include "core/rotation_frame.h"
#include "core/source_snapshot.h"

namespace rastrelle {

// The pixels a rotation samples.
struct RotationSource {
    PixelRows32 rows;
    int width;
    int height;
};

// Fills count pixels of one destination row from the positions of the map's current row.
using RotationRowSampler = void (*)(const RotationSource& source, const RotationMap& map, int count, uint8_t* out);

template <RotationRowSampler sampleRow>
int RotateImage(DibImage& dst, DibImage& src, int angle) {
    if (!Is32Bit(src)) return 0;
    const SourceSnapshot snapshot(dst, src);
    const DibImage* source = snapshot.Get();
    if (!source) return 0;
    const int width = ImageWidth(*source);
    const int height = ImageHeight(*source);
    const RotationFrame frame = MeasureRotation(width, height, angle);
    if (!dst.Create(frame.width, frame.height, 32)) return 0;
    if (frame.width <= 0 || frame.height <= 0) return 1;

    const RotationSource in{PixelRows32(*source), width, height};
    const PixelRows32 out(dst);
    RotationMap map(frame);
    for (int r = 0; r < frame.height; ++r) {
        map.SetRow(r);
        sampleRow(in, map, frame.width, out.Row(r));
    }
    return 1;
}

}  // namespace rastrelle
