/*
 * Computes the expected bytes in fixed point, with 4096 standing for one source pixel. Step
 * derives a step from two region lengths, Split turns a multiple of it into a sample index and a
 * fraction, and Bilinear or a plain copy turns those into a byte. ResizeBitmap hands each pixel to
 * Interior, through Edge along the last column and row; the plane functions write top-down rows
 * themselves, and Near8 uses rounded ratios instead of steps. Descriptors are not checked, so
 * callers must pass regions that lie inside their buffers.
 */
#include "resample/reference.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace resample_test::ref {
namespace {

using Pos = int64_t;  // the definitions' 32-bit sums, wide enough for the large-region checks

// Spans first sample to last: 2 samples onto 5 columns give 4096 / 4 = 1024. The quotient is
// truncated, so the last multiple can fall short: 2 onto 4 gives 1365, and 3 * 1365 = 4095 still
// has index 0. A dstSize of 1 would divide by zero.
Pos Step(int srcSize, int dstSize) { return (Pos{srcSize} * 4096 - 4096) / (dstSize - 1); }

// Each row is truncated before the vertical blend, and the kernels must match that order to the
// byte. Samples 0 and 255 at fx 1024 give 63.75, cut to 63.
int Bilinear(int s00, int s10, int s01, int s11, int fx, int fy) {
    const int top = s00 * (4096 - fx) + s10 * fx;
    const int bottom = s01 * (4096 - fx) + s11 * fx;
    return ((top / 4096) * (4096 - fy) + (bottom / 4096) * fy) / 4096;
}

// Row 0 is the top of the picture and is stored last: in an image 4 high it starts at 3 * nPitch.
uint8_t* BottomUp(const IMG_PARAM& p, Pos y) { return p.pBits + (p.nHeight - 1 - y) * p.nPitch; }
uint8_t* TopDown(const IMG_PARAM& p, Pos y) { return p.pBits + y * p.nPitch; }

int LastX(const IMG_PARAM& p) { return p.nRoiX + p.nRoiWidth - 1; }
int LastY(const IMG_PARAM& p) { return p.nRoiY + p.nRoiHeight - 1; }

// A source byte of a bottom-up bitmap: pixel x of row y, byte `byte` of pixels of `size` bytes.
int At(const IMG_PARAM& p, Pos x, Pos y, int size, int byte) { return BottomUp(p, y)[x * size + byte]; }

struct Position {
    Pos index;
    int frac;
};
// The origin is added after the division, so it never changes the fraction: origin 2 and p 5000
// give index 3, fraction 904.
Position Split(int origin, Pos p) { return {origin + p / 4096, static_cast<int>(p - (p / 4096) * 4096)}; }

// Bilinear value of byte `byte` of the bottom-up source, neighbours beyond the region's last
// column or row replaced by the sample itself.
int BilinearAt(const IMG_PARAM& s, Position x, Position y, int size, int byte) {
    const Pos x1 = std::min<Pos>(x.index + 1, LastX(s));
    const Pos y1 = std::min<Pos>(y.index + 1, LastY(s));
    return Bilinear(At(s, x.index, y.index, size, byte), At(s, x1, y.index, size, byte), At(s, x.index, y1, size, byte),
                    At(s, x1, y1, size, byte), x.frac, y.frac);
}

void MaskPixel(uint8_t* d, int m, bool multiply) {
    // A zero mask clears the colour too; other values change only the alpha. Multiplying
    // truncates: alpha 200 under mask 128 becomes 100.
    if (m == 0) std::memset(d, 0, 4);
    d[3] = static_cast<uint8_t>(multiply ? d[3] * m / 255 : m);
}

// Reads the destination as background, so it must be filled beforehand. Colour 200 at alpha 128
// over 100 gives 38300 / 255 = 150. The new alpha cannot pass 255, since the second term is at
// most 255 - a.
void Composite(uint8_t* d, const int v[4]) {
    const int a = v[3];
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((d[c] * (255 - a) + v[c] * a) / 255);
    d[3] = static_cast<uint8_t>(a + d[3] * (255 - a) / 255);
}

int MaskBytes(const IMG_PARAM& mask) { return mask.nBitCount / 8; }

void Interior(const IMG_PARAM& s, const IMG_PARAM& dst, Position x, Position y, Pos dx, Pos dy, Bitmap kind) {
    uint8_t* d = BottomUp(dst, dy) + dx * (kind == Bitmap::Bilinear8 ? 1 : 4);
    switch (kind) {
        case Bitmap::Near32:
            for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(At(s, x.index, y.index, 4, c));
            break;
        case Bitmap::Bilinear32:
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(BilinearAt(s, x, y, 4, c));
            d[3] = static_cast<uint8_t>(At(s, x.index, y.index, 4, 3));
            break;
        case Bitmap::Bilinear8: d[0] = static_cast<uint8_t>(BilinearAt(s, x, y, 1, 0)); break;
        case Bitmap::AlphaComposite: {
            const int v[4] = {BilinearAt(s, x, y, 4, 0), BilinearAt(s, x, y, 4, 1), BilinearAt(s, x, y, 4, 2),
                              At(s, x.index, y.index, 4, 3)};
            Composite(d, v);
            break;
        }
        case Bitmap::MaskBilinear:
            // The mask value is the last byte of a mask pixel: byte 0 at 8 bits, byte 3 at 32.
            // MaskNear below reads one byte per pixel whatever the depth.
            MaskPixel(d, BilinearAt(s, x, y, MaskBytes(s), MaskBytes(s) - 1), true);
            break;
        case Bitmap::MaskNear: MaskPixel(d, At(s, x.index, y.index, 1, 0), false); break;
    }
}

// The exact sample (x, y) put into destination pixel (dx, dy).
void Edge(const IMG_PARAM& s, const IMG_PARAM& dst, Pos x, Pos y, Pos dx, Pos dy, Bitmap kind) {
    // With both fractions zero Bilinear returns the sample unchanged, yet the compositing and mask
    // rules still apply.
    Interior(s, dst, {x, 0}, {y, 0}, dx, dy, kind);
}

}  // namespace

// Visits every destination pixel exactly once, which matters because compositing and mask
// multiplication read what they overwrite.
void ResizeBitmap(const IMG_PARAM& s, const IMG_PARAM& d, Bitmap kind) {
    const int w = d.nRoiWidth;
    const int h = d.nRoiHeight;
    const Pos stepX = Step(s.nRoiWidth, w);
    const Pos stepY = Step(s.nRoiHeight, h);
    Pos py = 0;
    for (int k = 0; k <= h - 2; ++k, py += stepY) {
        const Position y = Split(s.nRoiY, py);
        Pos px = 0;
        for (int j = 0; j <= w - 2; ++j, px += stepX) Interior(s, d, Split(s.nRoiX, px), y, d.nRoiX + j, d.nRoiY + k, kind);
        // Only the row index is passed on, so the last column is not blended vertically either.
        Edge(s, d, LastX(s), y.index, d.nRoiX + w - 1, d.nRoiY + k, kind);
    }
    Pos px = 0;
    for (int j = 0; j <= w - 2; ++j, px += stepX)
        Edge(s, d, Split(s.nRoiX, px).index, LastY(s), d.nRoiX + j, d.nRoiY + h - 1, kind);
    Edge(s, d, LastX(s), LastY(s), d.nRoiX + w - 1, d.nRoiY + h - 1, kind);
}

// Indices round to nearest and are then limited to the region: 2 samples onto 8 columns give (6 *
// 2 + 4) / 8 = 2 at column 6, cut to 1. The last column and row skip the formula: 4 onto 2 would
// give 2 at column 1, but takes 3.
void Near8(const IMG_PARAM& s, const IMG_PARAM& d) {
    const int W = d.nRoiWidth, H = d.nRoiHeight, w = s.nRoiWidth, h = s.nRoiHeight;
    for (int r = 0; r < H; ++r) {
        const Pos y = r == H - 1 ? s.nRoiY + h - 1 : s.nRoiY + std::min<Pos>((Pos{r} * h + H / 2) / H, h - 1);
        for (int c = 0; c < W; ++c) {
            const Pos x = c == W - 1 ? s.nRoiX + w - 1 : s.nRoiX + std::min<Pos>((Pos{c} * w + W / 2) / W, w - 1);
            TopDown(d, d.nRoiY + r)[d.nRoiX + c] = TopDown(s, y)[x];
        }
    }
}

namespace {

// Fills both sides of the region up to the pitch, so row padding is included.
void Fill16(const IMG_PARAM& d, Pos row) {
    uint8_t* p = TopDown(d, row);
    for (int i = 0; i < d.nRoiX; ++i) p[i] = 16;
    for (int i = d.nRoiX + d.nRoiWidth; i < d.nPitch; ++i) p[i] = 16;
}

int PlaneBilinear(const IMG_PARAM& s, Position x, Position y, int lastX, int lastY) {
    const Pos x1 = std::min<Pos>(x.index + 1, lastX);
    const Pos y1 = std::min<Pos>(y.index + 1, lastY);
    return Bilinear(TopDown(s, y.index)[x.index], TopDown(s, y.index)[x1], TopDown(s, y1)[x.index], TopDown(s, y1)[x1],
                    x.frac, y.frac);
}

// The last row of the plane kernels: nearest in x from the source region's last row, then
// its bottom-right sample.
void ClosingRow(const IMG_PARAM& s, const IMG_PARAM& d) {
    const int w = d.nRoiWidth;
    uint8_t* out = TopDown(d, d.nRoiY + d.nRoiHeight - 1);
    const uint8_t* in = TopDown(s, LastY(s));
    const Pos stepX = Step(s.nRoiWidth, w);
    for (int j = 0; j <= w - 2; ++j) out[d.nRoiX + j] = in[Split(s.nRoiX, j * stepX).index];
    out[d.nRoiX + w - 1] = in[LastX(s)];
}

}  // namespace

void BilinearY(const IMG_PARAM& s, const IMG_PARAM& d) {
    const int w = d.nRoiWidth, h = d.nRoiHeight;
    const Pos stepX = Step(s.nRoiWidth, w), stepY = Step(s.nRoiHeight, h);
    for (int k = 0; k <= h - 2; ++k) {
        Fill16(d, d.nRoiY + k);
        const Position y = Split(s.nRoiY, k * stepY);
        // The last column uses the same formula, not a copy: 0 and 255 onto 4 columns end at
        // fraction 4095, which gives 254.
        for (int j = 0; j < w; ++j)
            TopDown(d, d.nRoiY + k)[d.nRoiX + j] =
                static_cast<uint8_t>(PlaneBilinear(s, Split(s.nRoiX, j * stepX), y, LastX(s), LastY(s)));
    }
    Fill16(d, d.nRoiY + h - 1);
    ClosingRow(s, d);
}

// Has no closing row: a truncated step can leave the last row and column one sample short of the
// region's end.
void NearY(const IMG_PARAM& s, const IMG_PARAM& d) {
    const int w = d.nRoiWidth, h = d.nRoiHeight;
    const Pos stepX = Step(s.nRoiWidth, w), stepY = Step(s.nRoiHeight, h);
    for (int k = 0; k < h; ++k) {
        Fill16(d, d.nRoiY + k);
        const Pos y = Split(s.nRoiY, k * stepY).index;
        for (int j = 0; j < w; ++j) TopDown(d, d.nRoiY + k)[d.nRoiX + j] = TopDown(s, y)[Split(s.nRoiX, j * stepX).index];
    }
}

// Averages the samples at this position and the next one, both ways. Unlike the other two Y
// functions it leaves the bytes beside the region alone.
void AverageY(const IMG_PARAM& s, const IMG_PARAM& d) {
    const int w = d.nRoiWidth, h = d.nRoiHeight;
    const Pos stepX = Step(s.nRoiWidth, w), stepY = Step(s.nRoiHeight, h);
    for (int k = 0; k <= h - 2; ++k) {
        const uint8_t* r0 = TopDown(s, Split(s.nRoiY, k * stepY).index);
        const uint8_t* r1 = TopDown(s, Split(s.nRoiY, (k + 1) * stepY).index);
        for (int j = 0; j < w; ++j) {
            const Pos x0 = Split(s.nRoiX, j * stepX).index;
            Pos x1 = Split(s.nRoiX, (j + 1) * stepX).index;
            // In the last column the next position can pass the region: 4 samples onto 4 columns
            // put x1 at the origin plus 4. The limit tested is the pitch.
            if (x1 >= s.nPitch) x1 = LastX(s);
            TopDown(d, d.nRoiY + k)[d.nRoiX + j] = static_cast<uint8_t>((r0[x0] + r0[x1] + r1[x0] + r1[x1]) / 4);
        }
    }
    ClosingRow(s, d);
}

// Regions are given in full-size coordinates and halved to address the plane, one sample for each
// 2 x 2 block.
void ChromaUV(const IMG_PARAM& s, const IMG_PARAM& d, bool bilinear) {
    const int X0 = d.nRoiX, Y0 = d.nRoiY, w = d.nRoiWidth, h = d.nRoiHeight;
    const Pos stepX = Step(s.nRoiWidth, w), stepY = Step(s.nRoiHeight, h);
    const int lastCx = LastX(s) / 2, lastCy = LastY(s) / 2;
    int r = 0;
    int y = Y0;
    // Stops before the last pair of rows and leaves y on it for the closing row: height 4 runs y =
    // 0 here and closes at 2.
    for (; y < Y0 + h - 2; y += 2, ++r) {
        const Position ly = Split(s.nRoiY, r * 2 * stepY);
        int c = 0;
        for (int x = X0; x < X0 + w; x += 2, ++c) {
            const Position lx = Split(s.nRoiX, c * 2 * stepX);
            int v;
            if (bilinear) {
                // An even index halves to the same sample twice, so its fraction has no effect: 4
                // gives 2 and 2, while 5 gives 2 and 3.
                const Pos cx0 = lx.index / 2, cx1 = std::min<Pos>((lx.index + 1) / 2, lastCx);
                const Pos cy0 = ly.index / 2, cy1 = std::min<Pos>((ly.index + 1) / 2, lastCy);
                v = Bilinear(TopDown(s, cy0)[cx0], TopDown(s, cy0)[cx1], TopDown(s, cy1)[cx0], TopDown(s, cy1)[cx1],
                             lx.frac, ly.frac);
            } else {
                v = TopDown(s, ly.index / 2)[lx.index / 2];
            }
            TopDown(d, y / 2)[x / 2] = static_cast<uint8_t>(v);
        }
    }
    int c = 0;
    int x = X0;
    for (; x < X0 + w - 2; x += 2, ++c) TopDown(d, y / 2)[x / 2] = TopDown(s, lastCy)[Split(s.nRoiX, c * 2 * stepX).index / 2];
    TopDown(d, y / 2)[x / 2] = TopDown(s, lastCy)[lastCx];
}

}  // namespace resample_test::ref
