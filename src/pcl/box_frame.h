// The frame a box blur reads: its picture enlarged by four margins. The frame is described,
// not made: a blur builds each frame row as its window reaches it, so no copy of the whole
// picture is ever held.
#pragma once

#include <rastrelle/dib_image.h>

#include <cstdint>
#include <vector>

namespace rastrelle {

// size + before + after, or false when that leaves the int range.
bool Enlarged(int size, int before, int after, int& out);

// The source index of each of `to` samples in a nearest stretch of `from` samples (both at least
// 1), as the bitmap kernels step it along either axis: the last sample shows the source's last.
std::vector<int> NearestIndices(int from, int to);

class BoxFrame {
public:
    // The frame FCObjImage::ExpandFrame(copyEdge, left, top, right, bottom) makes of a 24- or
    // 32-bit picture: zero margins, or with copyEdge the margins of a nearest stretch of the
    // picture. False for a negative margin or a frame that could not be made.
    static bool Expanded(const DibImage& picture, unsigned int copyEdge, int left, int top, int right, int bottom,
                         BoxFrame& frame);

    // The frame of FrameInWhite: transparent white margins, the picture's stored rows copied
    // byte for byte to (left, top). False where FrameInWhite refuses.
    static bool InWhite(const DibImage& picture, int left, int top, int right, int bottom, BoxFrame& frame);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The first `columns` pixels of frame row y (from the top) as 4-byte pixels: blue, green,
    // red and a weight, which is the alpha of a 32-bit frame and 255 for a 24-bit one.
    void BuildRow(int y, int columns, uint8_t* out) const { Build(y, columns, kWeighted, out); }

    // Frame row y whole, in the picture's own pixels: the row ExpandFrame leaves there.
    void BuildPictureRow(int y, uint8_t* out) const { Build(y, width_, pictureBytes_, out); }

private:
    static constexpr int kWeighted = 4;

    // The frame of picture and the margins, with nothing else set yet: false for a negative margin
    // or a frame of bitCount that could not be made.
    static bool Around(const DibImage& picture, int left, int top, int right, int bottom, int bitCount,
                       BoxFrame& frame);

    void Build(int y, int columns, int outBytes, uint8_t* out) const;
    void PutPictureRow(int y, int columns, int outBytes, uint8_t* out) const;
    void PutStretchedPixels(const uint8_t* source, int from, int to, int outBytes, uint8_t* out) const;
    void PutPixels(const uint8_t* source, int count, int outBytes, uint8_t* out) const;
    void Fill(int count, int outBytes, uint8_t* out) const;

    const DibImage* picture_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int pictureBytes_ = 4;  // bytes per pixel of the picture's rows as pixels
    bool raw_ = false;      // picture rows are copied as their stored bytes
    uint32_t fill_ = 0;     // the margins' pixel, when they are not stretched
    // With stretched margins: for each frame column the picture column it shows, and for each
    // frame row the picture row (from the top) it shows outside the picture's own rows.
    std::vector<int> columns_, rows_;
};

}  // namespace rastrelle
