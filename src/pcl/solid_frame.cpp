#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/pixel_access.h"
#include "pcl/pixel_channels.h"

#include <cstdint>
#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr tagRGBQUAD crMainColor{192, 192, 192, 255};
inline constexpr tagRGBQUAD crHighlightColor{255, 255, 255, 255};
inline constexpr tagRGBQUAD crShadowColor{128, 128, 128, 255};

// The frame's geometry in 64 bits, so that no frame or bevel width can overflow it.
struct Frame {
    int64_t w, h, f, b;

    bool Interior(int64_t x, int64_t y) const { return f <= x && x < w - f && f <= y && y < h - f; }
    bool FlatBand(int64_t x, int64_t y) const {
        return b <= x && x < w - b && b <= y && y < h - b &&
               (x < f - b || y < f - b || x > w - f + b || y > h - f + b);
    }
    bool OuterBevel(int64_t x, int64_t y) const { return x < b || y < b || x >= w - b || y >= h - b; }

    // Above the diagonal from the bottom-left to the top-right corner only the left and top
    // bevels within B of the edge are lit, split along x + y = W and x + y = H. Below it the
    // outer bevel is shaded and the inner one lit, so that the inner bevel looks sunken.
    const tagRGBQUAD& Bevel(int64_t x, int64_t y) const {
        if (h - y > (h * x) / w)
            return (x < b && y < h - x) || (y < b && x < w - y) ? crHighlightColor : crShadowColor;
        return OuterBevel(x, y) ? crShadowColor : crHighlightColor;
    }
};

}  // namespace

FCPixelSolidFrame::FCPixelSolidFrame(int nFrameWidth, int nBevelWidth)
    : m_nFrameWidth(nFrameWidth), m_nBevelWidth(nBevelWidth) {}

FCPixelSolidFrame::~FCPixelSolidFrame() = default;

void FCPixelSolidFrame::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& image = *img;
    const Frame frame{ImageWidth(image), ImageHeight(image), m_nFrameWidth, m_nBevelWidth};
    if (frame.Interior(x, y)) return;
    const tagRGBQUAD& colour = frame.FlatBand(x, y) ? crMainColor : frame.Bevel(x, y);
    std::memcpy(pixel, &colour, ImageBitCount(image) == kAlphaBitCount ? sizeof colour : kColourBytes);
}
