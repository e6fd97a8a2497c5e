// The median filter a row at a time: the window slides along the row over rows of keys (the
// blue bytes of the framed backup), and each pixel takes the colour of the record that the
// per-pixel filter takes (median_window.h).
#pragma once

#include <rastrelle/dib_image.h>

#include <cstdint>
#include <vector>

namespace rastrelle {

// The windows that go through vector forms.
inline bool HasVectorForms(int size) { return size == 3 || size == 5; }

// Where the colours of a row's pixels come from: their windows in the framed backup.
struct MedianColourRow {
    const uint8_t* corner;   // the framed pixel at the top-left corner of the first pixel's window
    const int32_t* offsets;  // from a window's corner to its record k, in bytes
    int32_t centre;          // from a window's corner to the framed pixel of the pixel itself
    int side;
    int step;
};

struct MedianRowForms {
    // keys[i] = byte 0 of pixels[i * step], for i < count.
    void (*keys)(const uint8_t* pixels, int step, int count, uint8_t* keys);
    // Blue, green and red of the pixels x < count, the first at out, from the pixel of their
    // window's record records[x]; alpha keeps its value.
    void (*colours)(const uint8_t* records, int count, const MedianColourRow& row, uint8_t* out);
    // For x < count, record[x] = the scan index of the middle record of the side x side
    // window whose rows are keyRows[j][x .. x + side - 1], side being 3 or 5. sorted has room
    // for side rows of count + side - 1 bytes.
    void (*middle)(int side, const uint8_t* const* keyRows, int count, uint8_t* sorted, uint8_t* record);
};

// The plain forms, which the vector forms take for what they leave.
void PlainMedianKeys(const uint8_t* pixels, int step, int count, uint8_t* keys);
void PlainMedianColours(const uint8_t* records, int count, const MedianColourRow& row, uint8_t* out);

extern const MedianRowForms kMedianPlainRows;
extern const MedianRowForms kMedianSse2Rows;
extern const MedianRowForms kMedianAvx2Rows;

// One run over columns left .. left + width - 1 of an image. framed is the backup framed so
// that the window of pixel (x, y) has its top-left pixel at (x, y) of framed; the windows
// have side size (1 to 255).
class MedianRowFilter {
public:
    MedianRowFilter(const DibImage& framed, int size, int left, int width);

    // Blue, green and red of the pixels of row y, the first at out. Rows come from the top,
    // one after another.
    void Row(int y, uint8_t* out);

private:
    // The keys of the window's rows for row y, held in a ring with one row per framed row.
    void TakeKeyRows(int y);
    // The ring's row of framed row y.
    uint8_t* KeyRow(int y);
    void SlideHistogram();
    MedianColourRow ColourRow(int y) const;

    const DibImage& framed_;
    const MedianRowForms& forms_;
    const int size_;
    const int left_;
    const int width_;
    const int span_;  // keys per row: width + size - 1
    int nextKeyRow_ = 0;
    std::vector<uint8_t> keys_;  // size rows of span_
    std::vector<const uint8_t*> window_;
    std::vector<uint8_t> sorted_;
    // From the framed pixel at a window's top-left corner to each record's pixel; they fit 32
    // bits, as the frame's pitch times its height does.
    std::vector<int32_t> recordOffsets_;
    // The middle record of each pixel's window, as a scan index: bytes for the vector forms.
    std::vector<int> records_;
    std::vector<uint8_t> smallRecords_;
};

}  // namespace rastrelle
