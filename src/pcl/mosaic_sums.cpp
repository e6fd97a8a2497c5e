// The scalar form of the mosaic's block sums, and the pick among the forms.
#include "pcl/mosaic_sums.h"

#include <kxipp/forms.h>

#include "pcl/pixel_channels.h"

#include <algorithm>

namespace rastrelle {

namespace mosaic_sums {

void Scalar(const uint8_t* line, int x0, int block, int blocks, int width, uint32_t* sums) {
    for (int k = 0; k < blocks; ++k, sums += 4) {
        const int begin = x0 + k * block;
        const int end = std::min(width, begin + block);
        for (const uint8_t* pixel = line + 4 * begin; pixel < line + 4 * end; pixel += 4) {
            const uint32_t alpha = pixel[kAlpha];
            sums[kBlue] += pixel[kBlue] * alpha;
            sums[kGreen] += pixel[kGreen] * alpha;
            sums[kRed] += pixel[kRed] * alpha;
            sums[kAlpha] += alpha;
        }
    }
}

}  // namespace mosaic_sums

MosaicRowSums PickMosaicRowSums() {
    return kxipp::Pick(kxipp::Forms<MosaicRowSums>{mosaic_sums::Scalar, mosaic_sums::Sse2});
}

}  // namespace rastrelle
