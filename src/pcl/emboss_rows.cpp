// The emboss along a row one pixel at a time, the reference of the vector forms, and their pick.
#include "pcl/emboss_rows.h"

#include <kxipp/forms.h>

#include "core/bgra_layout.h"

namespace rastrelle {

namespace emboss_rows {

void Stepped(uint8_t* pixels, int count, int step, int level) {
    for (int x = 0; x < count; ++x, pixels += step) SetColourChannels(pixels, EmbossValue(pixels, pixels + step, level));
}

void Scalar(uint8_t* pixels, int count, int level) { Stepped(pixels, count, kPixelBytes, level); }

}  // namespace emboss_rows

EmbossRowForm PickEmbossRow() {
    return kxipp::Pick(kxipp::Forms<EmbossRowForm>{emboss_rows::Scalar, emboss_rows::Sse2, emboss_rows::Avx2});
}

}  // namespace rastrelle
