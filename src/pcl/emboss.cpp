#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/bgra_layout.h"
#include "core/pixel_access.h"
#include "pcl/emboss_rows.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

#include <cstdint>

using namespace rastrelle;

namespace rastrelle {

template <>
struct RowPath<FCPixelEmboss> {
    // Each row left to right, every pixel read before it is written: the pixel to the right of
    // the run is the image's, unprocessed, unless the run ends at the image's last column,
    // which is 128.
    static void Run(FCPixelEmboss& effect, const PixelRun& run) {
        const int step = run.Step();
        const bool endsAtEdge = run.Rect().right == ImageWidth(run.Image());
        const EmbossRowForm form = PickEmbossRow();
        run.ForEachRow([&](uint8_t* first, int width, int) {
            const int inner = endsAtEdge ? width - 1 : width;
            if (step == kPixelBytes)
                form(first, inner, effect.m_nLevel);
            else
                emboss_rows::Stepped(first, inner, step, effect.m_nLevel);
            if (endsAtEdge) SetColourChannels(first + static_cast<ptrdiff_t>(inner) * step, kMidGrey);
        });
    }
};

constinit const RowHooks kEmbossRows = HooksFor<FCPixelEmboss>();

}  // namespace rastrelle

FCPixelEmboss::FCPixelEmboss(int nLevel) : m_nLevel(nLevel) {}

FCPixelEmboss::~FCPixelEmboss() = default;

// The right neighbour is still as it was: the driver writes each row from the left.
void FCPixelEmboss::ProcessPixel(FCObjImage* img, int x, int, unsigned char* pixel) {
    const DibImage& image = *img;
    if (x == ImageWidth(image) - 1) return SetColourChannels(pixel, kMidGrey);
    SetColourChannels(pixel, EmbossValue(pixel, pixel + ImageBitCount(image) / 8, m_nLevel));
}
