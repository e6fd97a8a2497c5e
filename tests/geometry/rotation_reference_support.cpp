/*
 * Builds a rotated copy of an image straight from the definition. The destination takes its size
 * from the spans of the source's turned diagonals, then each destination pixel is mapped back into
 * the source by the inverse rotation and sampled there. Smooth mode samples channel by channel
 * with bilinear weights, the other mode takes one whole pixel. Float arithmetic and truncations
 * are part of the result, so regrouping a formula can change pixels.
 */
#include "geometry/rotation_reference.h"

#include "geometry/image_fixture.h"

#include <algorithm>
#include <cmath>

namespace geometry_test {

namespace {

int Channel(const DibImage& image, int x, int y, int ch) { return rastrelle::Pixel32(image, x, y)[ch]; }

// Each interpolation truncates to an integer before the next uses it: 10 and 13 at fx = 0.5 give
// 11, not 11.5, and that 11 enters the vertical step.
int ReferenceSample(const DibImage& image, int W, int H, float x, float y, int ch) {
    // With negatives gone, int() below rounds down, and fx and fy stay within 0 to 1.
    if (x < 0 || x > float(W - 1) || y < 0 || y > float(H - 1)) return 255;
    const int ix = int(x), iy = int(y);
    const float fx = x - ix, fy = y - iy;
    const bool lastCol = std::fabs(x - W + 1) <= 0.0001f;
    const bool lastRow = std::fabs(y - H + 1) <= 0.0001f;
    const int p00 = Channel(image, ix, iy, ch);
    if (lastCol && lastRow) return p00;
    if (lastCol) return int(p00 + (Channel(image, ix, iy + 1, ch) - p00) * fy);
    if (lastRow) return int(p00 + (Channel(image, ix + 1, iy, ch) - p00) * fx);
    const int a = int(p00 + (Channel(image, ix + 1, iy, ch) - p00) * fx);
    const int p01 = Channel(image, ix, iy + 1, ch);
    const int b = int(p01 + (Channel(image, ix + 1, iy + 1, ch) - p01) * fx);
    return int(a + (b - a) * fy);
}

}  // namespace

std::unique_ptr<DibImage> ReferenceRotate(const DibImage& src, int angle, bool smooth) {
    const int W = rastrelle::ImageWidth(src), H = rastrelle::ImageHeight(src);
    const float theta = float(angle * 3.1415926535 / 180.0);
    const float c = cosf(theta), s = sinf(theta);
    // The division is done in integers: W = 4 gives -1 and 1, W = 5 gives -2 and 2.
    const float hx1 = float((1 - W) / 2), hx2 = float((W - 1) / 2);
    const float hy1 = float((1 - H) / 2), hy2 = float((H - 1) / 2);
    const float d1 = std::fabs((c * hx2 + s * hy1) - (c * hx1 + s * hy2));
    const float d2 = std::fabs((c * hx1 + s * hy1) - (c * hx2 + s * hy2));
    const float d3 = std::fabs((-s * hx2 + c * hy1) - (-s * hx1 + c * hy2));
    const float d4 = std::fabs((-s * hx1 + c * hy1) - (-s * hx2 + c * hy2));
    const int newW = int(double(std::max(d1, d2)) + 0.5);
    const int newH = int(double(std::max(d3, d4)) + 0.5);
    auto dst = MakeImage(newW, newH);
    // The offsets put centre on centre: column (newW - 1) / 2 and row (newH - 1) / 2 map to (W -
    // 1) / 2 and (H - 1) / 2.
    const float xOff = float(0.5 * (W - 1) - 0.5 * (newW - 1) * c - 0.5 * (newH - 1) * s);
    const float yOff = float(0.5 * (H - 1) + 0.5 * (newW - 1) * s - 0.5 * (newH - 1) * c);
    for (int r = 0; r < newH; ++r) {
        for (int col = 0; col < newW; ++col) {
            const float fx = (col * c + r * s) + xOff;
            const float fy = (r * c - col * s) + yOff;
            Bgra p;
            if (smooth) {
                for (int ch = 0; ch < 4; ++ch) p[ch] = uint8_t(ReferenceSample(src, W, H, fx, fy, ch));
            } else {
                // int() truncates towards zero, so -1.4 + 0.5 becomes 0 and still takes the edge
                // pixel, while smooth mode rejects anything below 0.
                const int sx = int(double(fx) + 0.5), sy = int(double(fy) + 0.5);
                p = (sx < 0 || sx >= W || sy < 0 || sy >= H) ? kTransparentWhite : PixelAt(src, sx, sy);
            }
            SetPixel(*dst, col, r, p);
        }
    }
    return dst;
}

}  // namespace geometry_test
