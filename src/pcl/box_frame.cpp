// Frame rows of the box blurs, built from the picture one at a time.
#include "pcl/box_frame.h"

#include "core/bgra_layout.h"
#include "core/dib_geometry.h"
#include "core/pixel_access.h"
#include "resample/fixed_axis.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

namespace rastrelle {

namespace {

inline constexpr int kColourBitCount = 24;
inline constexpr int kFrameBitCount = 32;
inline constexpr uint32_t kZeroPixel = 0;
inline constexpr uint32_t kUnweightedZero = uint32_t{kOpaque} << 24;  // a zero pixel of a 24-bit frame
inline constexpr uint32_t kTransparentWhite = 0x00FFFFFF;

// size + before + after, or false when that leaves the int range.
bool Enlarged(int size, int before, int after, int& out) {
    const int64_t total = int64_t{size} + before + after;
    if (total < INT_MIN || total > INT_MAX) return false;
    out = static_cast<int>(total);
    return true;
}

void FillPixels(uint32_t pixel, int count, uint8_t* out) {
    for (int i = 0; i < count; ++i) std::memcpy(out + ptrdiff_t{i} * kPixelBytes, &pixel, kPixelBytes);
}

}  // namespace

std::vector<int> NearestIndices(int from, int to) {
    std::vector<int> indices(static_cast<size_t>(to), from - 1);
    const resample::AxisMap axis = resample::MakeAxis(0, from, to);
    for (int i = 0; i + 1 < to; ++i) indices[i] = axis.At(i).first;
    return indices;
}

bool BoxFrame::Expanded(const DibImage& picture, unsigned int copyEdge, int before, int after, BoxFrame& frame) {
    const int bitCount = ImageBitCount(picture);
    int width, height;
    if (!picture.m_pBits || (bitCount != kColourBitCount && bitCount != kFrameBitCount) ||
        !Enlarged(ImageWidth(picture), before, after, width) || !Enlarged(ImageHeight(picture), before, after, height) ||
        !DibGeometryFits(width, height, bitCount))
        return false;
    frame = BoxFrame{};
    frame.picture_ = &picture;
    frame.left_ = frame.top_ = before;
    frame.width_ = width;
    frame.height_ = height;
    frame.pictureBytes_ = bitCount / 8;
    frame.fill_ = bitCount == kColourBitCount ? kUnweightedZero : kZeroPixel;
    // A picture without pixels has no stretch, and no blur reads its frame.
    if (copyEdge && ImageWidth(picture) > 0 && ImageHeight(picture) > 0) {
        frame.columns_ = NearestIndices(ImageWidth(picture), width);
        frame.rows_ = NearestIndices(ImageHeight(picture), height);  // the kernels count rows from the top
    }
    return true;
}

bool BoxFrame::InWhite(const DibImage& picture, int left, int top, int right, int bottom, BoxFrame& frame) {
    int width, height;
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || !Enlarged(ImageWidth(picture), left, right, width) ||
        !Enlarged(ImageHeight(picture), top, bottom, height) || !DibGeometryFits(width, height, kFrameBitCount))
        return false;
    frame = BoxFrame{};
    frame.picture_ = &picture;
    frame.left_ = left;
    frame.top_ = top;
    frame.width_ = width;
    frame.height_ = height;
    frame.raw_ = true;
    frame.fill_ = kTransparentWhite;
    return true;
}

void BoxFrame::BuildRow(int y, int columns, uint8_t* out) const {
    const int row = y - top_;
    if (row >= 0 && row < ImageHeight(*picture_)) return PutPictureRow(y, columns, out);
    if (rows_.empty()) return FillPixels(fill_, columns, out);
    PutStretchedPixels(RowFromTop(*picture_, rows_[y]), 0, columns, out);
}

// Stretched margins beside the picture show the stretch, whose row need not be the picture's.
void BoxFrame::PutPictureRow(int y, int columns, uint8_t* out) const {
    const uint8_t* source = RowFromTop(*picture_, y - top_);
    const int before = std::min(left_, columns);
    if (raw_) {
        FillPixels(fill_, columns, out);
        const int64_t room = (int64_t{columns} - before) * kPixelBytes;
        std::memcpy(out + ptrdiff_t{before} * kPixelBytes, source,
                    static_cast<size_t>(std::min<int64_t>(picture_->GetPitch(), room)));
        return;
    }
    const int inside = std::clamp(columns - before, 0, ImageWidth(*picture_));
    const int after = before + inside;
    if (columns_.empty()) {
        FillPixels(fill_, before, out);
        FillPixels(fill_, columns - after, out + ptrdiff_t{after} * kPixelBytes);
    } else {
        const uint8_t* stretched = RowFromTop(*picture_, rows_[y]);
        PutStretchedPixels(stretched, 0, before, out);
        PutStretchedPixels(stretched, after, columns, out);
    }
    PutPixels(source, inside, out + ptrdiff_t{before} * kPixelBytes);
}

void BoxFrame::PutStretchedPixels(const uint8_t* source, int from, int to, uint8_t* out) const {
    for (int x = from; x < to; ++x)
        PutPixels(source + ptrdiff_t{columns_[x]} * pictureBytes_, 1, out + ptrdiff_t{x} * kPixelBytes);
}

void BoxFrame::PutPixels(const uint8_t* source, int count, uint8_t* out) const {
    if (pictureBytes_ == kPixelBytes) {
        std::memcpy(out, source, static_cast<size_t>(count) * kPixelBytes);
        return;
    }
    for (int i = 0; i < count; ++i, source += kColourBytes, out += kPixelBytes) {
        std::memcpy(out, source, kColourBytes);
        out[kAlphaByte] = kOpaque;
    }
}

}  // namespace rastrelle
