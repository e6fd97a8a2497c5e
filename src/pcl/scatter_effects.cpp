#include <rastrelle/pcl_geometric_effects.h>

#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/whole_pixel.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kMinBlock = 3;
// The shift is drawn modulo the largest shift + 1, which must stay a positive int.
inline constexpr int kLargestMaxShift = INT_MAX - 1;

int BlockSide(int side) { return side > kMinBlock ? side : kMinBlock; }

// 0..last; 64 bits, since an offset may be near INT_MAX.
int Limit(int64_t v, int last) { return static_cast<int>(LimitUpperFirst<int64_t>(v, 0, last)); }

// The row moved s pixels right, its first s filled with its old first pixel; with s at or
// beyond the width the whole row becomes that pixel.
void ShiftRight(uint8_t* row, int width, int s, int bytes) {
    uint8_t first[kMaxPixelBytes];
    CopyWholePixel(first, row, bytes);
    int filled = width;
    if (width > s) {
        std::memmove(row + static_cast<size_t>(s) * bytes, row, static_cast<size_t>(width - s) * bytes);
        filled = s;
    }
    for (int x = 0; x < filled; ++x) CopyWholePixel(row + static_cast<size_t>(x) * bytes, first, bytes);
}

// The mirror image of ShiftRight: the last s filled with the old last pixel.
void ShiftLeft(uint8_t* row, int width, int s, int bytes) {
    uint8_t last[kMaxPixelBytes];
    CopyWholePixel(last, row + static_cast<size_t>(width - 1) * bytes, bytes);
    int filled = width;
    if (width > s) {
        std::memmove(row, row + static_cast<size_t>(s) * bytes, static_cast<size_t>(width - s) * bytes);
        filled = s;
    }
    for (int x = width - filled; x < width; ++x) CopyWholePixel(row + static_cast<size_t>(x) * bytes, last, bytes);
}

}  // namespace

FCPixelSplash::FCPixelSplash(int nBlock) : m_nHalf(BlockSide(nBlock) / 2), m_nBlock(BlockSide(nBlock)) {}

FCPixelSplash::~FCPixelSplash() = default;

void FCPixelSplash::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    if (!TakeBackup(*this, img)) SkipRun(rect);
}

// x's draw comes first.
void FCPixelSplash::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& image = *img;
    const int64_t dx = int64_t{std::rand() % m_nBlock} - m_nHalf;
    const int64_t dy = int64_t{std::rand() % m_nBlock} - m_nHalf;
    const int sx = Limit(x + dx, ImageWidth(image) - 1);
    const int sy = Limit(y + dy, ImageHeight(image) - 1);
    CopyWholePixel(pixel, PixelAddress(*m_pBackupImage, sx, sy), WholePixelBytes(image));
}

FCPixelShift::FCPixelShift(int nMaxShift) : m_nMaxShift(Limit(nMaxShift, kLargestMaxShift)) {}

FCPixelShift::~FCPixelShift() = default;

// The whole row is rearranged at its first pixel; the later calls of the row do nothing.
void FCPixelShift::ProcessPixel(FCObjImage* img, int x, int, unsigned char* pixel) {
    if (x != 0 || m_nMaxShift == 0) return;
    const int s = std::rand() % (m_nMaxShift + 1);
    if (s == 0) return;
    const DibImage& image = *img;
    const int width = ImageWidth(image);
    const int bytes = WholePixelBytes(image);
    if (std::rand() & 1)
        ShiftRight(pixel, width, s, bytes);
    else
        ShiftLeft(pixel, width, s, bytes);
}
