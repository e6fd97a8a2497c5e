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
// Opaque black, 0xFF000000. Written as a 3-byte pixel it loses its top byte and leaves plain
// zeros, so the same fill serves both output widths.
inline constexpr uint32_t kUnweightedZero = uint32_t{kOpaque} << 24;  // a zero pixel of a 24-bit frame
inline constexpr uint32_t kTransparentWhite = 0x00FFFFFF;

template <int Bytes>
void FillPixels(uint32_t pixel, int count, uint8_t* out) {
    // Copies the low Bytes bytes of the word, in little-endian order: blue, green, red, then the
    // weight if there is room. A count of zero or less writes nothing.
    for (int i = 0; i < count; ++i) std::memcpy(out + ptrdiff_t{i} * Bytes, &pixel, Bytes);
}

}  // namespace

bool Enlarged(int size, int before, int after, int& out) {
    // Summed in 64 bits, since three ints can overflow 32. On failure out is left unset, so
    // callers must test the result first.
    const int64_t total = int64_t{size} + before + after;
    if (total < INT_MIN || total > INT_MAX) return false;
    out = static_cast<int>(total);
    return true;
}

std::vector<int> NearestIndices(int from, int to) {
    // Every entry starts as the source's last index and the loop below stops one short, so the
    // final sample keeps it. From 5 to 1 gives {4}.
    std::vector<int> indices(static_cast<size_t>(to), from - 1);
    if (to < 2) return indices;  // no step to take: the one sample is the last
    const resample::AxisMap axis = resample::MakeAxis(0, from, to);
    for (int i = 0; i + 1 < to; ++i) indices[i] = axis.At(i).first;
    return indices;
}

bool BoxFrame::Around(const DibImage& picture, int left, int top, int right, int bottom, int bitCount,
                      BoxFrame& frame) {
    int width, height;
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || !Enlarged(ImageWidth(picture), left, right, width) ||
        !Enlarged(ImageHeight(picture), top, bottom, height) || !DibGeometryFits(width, height, bitCount))
        return false;
    // Clears whatever an earlier use left, above all the index tables, whose presence selects
    // stretched margins. A refused request returns before this and leaves frame unchanged.
    frame = BoxFrame{};
    // Only the address is kept: the picture must outlive the frame and keep its size and pixels
    // while rows are built.
    frame.picture_ = &picture;
    frame.left_ = left;
    frame.top_ = top;
    frame.width_ = width;
    frame.height_ = height;
    return true;
}

bool BoxFrame::Expanded(const DibImage& picture, unsigned int copyEdge, int left, int top, int right, int bottom,
                        BoxFrame& frame) {
    const int bitCount = ImageBitCount(picture);
    if (!picture.m_pBits || (bitCount != kColourBitCount && bitCount != kFrameBitCount) ||
        !Around(picture, left, top, right, bottom, bitCount, frame))
        return false;
    frame.pictureBytes_ = bitCount / 8;
    frame.fill_ = bitCount == kColourBitCount ? kUnweightedZero : kZeroPixel;
    // The kernels stretch from one pixel or more to 2 x 2 or more; otherwise the margins stay zero.
    if (copyEdge && ImageWidth(picture) > 0 && ImageHeight(picture) > 0 && frame.width_ >= 2 && frame.height_ >= 2) {
        // Both tables are filled together or both stay empty; Build and PutPictureRow each test
        // just one of them to choose between stretch and fill.
        frame.columns_ = NearestIndices(ImageWidth(picture), frame.width_);
        frame.rows_ = NearestIndices(ImageHeight(picture), frame.height_);  // the kernels count rows from the top
    }
    return true;
}

bool BoxFrame::InWhite(const DibImage& picture, int left, int top, int right, int bottom, BoxFrame& frame) {
    if (!Around(picture, left, top, right, bottom, kFrameBitCount, frame)) return false;
    frame.raw_ = true;
    frame.fill_ = kTransparentWhite;
    return true;
}

void BoxFrame::Build(int y, int columns, int outBytes, uint8_t* out) const {
    // With top_ 3 and a picture of 10 rows, frame rows 3 to 12 map to picture rows 0 to 9; others
    // are margin. y must lie within the frame, as rows_ is indexed unchecked.
    const int row = y - top_;
    if (row >= 0 && row < ImageHeight(*picture_)) return PutPictureRow(y, columns, outBytes, out);
    if (rows_.empty()) return Fill(columns, outBytes, out);
    PutStretchedPixels(RowFromTop(*picture_, rows_[y]), 0, columns, outBytes, out);
}

// Stretched margins beside the picture show the stretch, whose row need not be the picture's.
void BoxFrame::PutPictureRow(int y, int columns, int outBytes, uint8_t* out) const {
    const uint8_t* source = RowFromTop(*picture_, y - top_);
    // A request narrower than the left margin ends inside it, leaving no room for picture pixels.
    const int before = std::min(left_, columns);
    if (raw_) {
        // Rows and frame pixels are both whole multiples of 4 bytes: the stored row covers whole
        // frame pixels.
        const int64_t room = (int64_t{columns} - before) * outBytes;
        // The smaller of stored row and remaining room, so the copy never passes the requested
        // columns. With left_ 2, 10 columns of 4 bytes and a pitch of 12, room is 32, 12 bytes are
        // copied, end is 5 and five pixels are filled after it.
        const auto bytes = static_cast<size_t>(std::min<int64_t>(picture_->GetPitch(), room));
        const int end = before + static_cast<int>(bytes / outBytes);
        Fill(before, outBytes, out);
        std::memcpy(out + ptrdiff_t{before} * outBytes, source, bytes);
        Fill(columns - end, outBytes, out + ptrdiff_t{end} * outBytes);
        return;
    }
    // With left_ 2, 10 columns and a picture 5 wide, inside is 5 and after is 7, so columns 7 to 9
    // are right margin.
    const int inside = std::clamp(columns - before, 0, ImageWidth(*picture_));
    const int after = before + inside;
    if (columns_.empty()) {
        Fill(before, outBytes, out);
        Fill(columns - after, outBytes, out + ptrdiff_t{after} * outBytes);
    } else {
        const uint8_t* stretched = RowFromTop(*picture_, rows_[y]);
        PutStretchedPixels(stretched, 0, before, outBytes, out);
        // Takes the start of the row, not an advanced pointer as Fill does, because x is both the
        // index into columns_ and the output position.
        PutStretchedPixels(stretched, after, columns, outBytes, out);
    }
    PutPixels(source, inside, outBytes, out + ptrdiff_t{before} * outBytes);
}

void BoxFrame::PutStretchedPixels(const uint8_t* source, int from, int to, int outBytes, uint8_t* out) const {
    for (int x = from; x < to; ++x)
        PutPixels(source + ptrdiff_t{columns_[x]} * pictureBytes_, 1, outBytes, out + ptrdiff_t{x} * outBytes);
}

// Pixels as they are, or 24-bit ones widened with the weight 255.
void BoxFrame::PutPixels(const uint8_t* source, int count, int outBytes, uint8_t* out) const {
    // Build is asked for 4 bytes or the picture's own size, so unequal sizes can only mean 3 bytes
    // widened to 4.
    if (pictureBytes_ == outBytes) {
        std::memcpy(out, source, static_cast<size_t>(count) * outBytes);
        return;
    }
    for (int i = 0; i < count; ++i, source += kColourBytes, out += kPixelBytes) {
        std::memcpy(out, source, kColourBytes);
        out[kAlphaByte] = kOpaque;
    }
}

void BoxFrame::Fill(int count, int outBytes, uint8_t* out) const {
    if (outBytes == kPixelBytes)
        FillPixels<kPixelBytes>(fill_, count, out);
    else
        FillPixels<kColourBytes>(fill_, count, out);
}

}  // namespace rastrelle
