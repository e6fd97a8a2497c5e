// The median filter a row at a time, and the plain forms of its row kernels.
#include "pcl/median_rows.h"

#include <kxipp/forms.h>

#include "pcl/image_view.h"
#include "pcl/median_window.h"
#include "pcl/pixel_channels.h"

#include <algorithm>

namespace rastrelle {

void PlainMedianKeys(const uint8_t* pixels, int step, int count, uint8_t* keys) {
    // The index is widened before the product, so that it is formed in pointer width.
    for (int i = 0; i < count; ++i) keys[i] = pixels[static_cast<intptr_t>(i) * step + kBlue];
}

namespace {

// Record is int for the histogram's records and a byte for those of the vector sizes. Colours come
// from the framed backup, so pixels already written to the image never feed later ones.
template <typename Record>
void CopyColours(const Record* records, int count, const MedianColourRow& row, uint8_t* out) {
    const uint8_t* corner = row.corner;
    for (int x = 0; x < count; ++x, out += row.step, corner += row.step) {
        const uint8_t* colour = corner + row.offsets[records[x]];
        out[kBlue] = colour[kBlue];
        out[kGreen] = colour[kGreen];
        out[kRed] = colour[kRed];
    }
}

// Counts every window afresh and needs no sorted scratch, hence the unnamed parameter. With side
// at most 5 the index is at most 24 and fits a byte.
void PlainMiddle(int side, const uint8_t* const* keyRows, int count, uint8_t*, uint8_t* record) {
    for (int x = 0; x < count; ++x)
        record[x] =
            static_cast<uint8_t>(MiddleRecord(side * side, [&](int k) { return keyRows[k / side][x + k % side]; }));
}

}  // namespace

void PlainMedianColours(const uint8_t* records, int count, const MedianColourRow& row, uint8_t* out) {
    CopyColours(records, count, row, out);
}

const MedianRowForms kMedianPlainRows{PlainMedianKeys, PlainMedianColours, PlainMiddle};

// Keeps a reference to framed, which must outlive the filter. The order of the members in the
// class matters: keys_ is sized from span_, and sorted_ from keys_. Just one of the two record
// buffers gets room, the one that Row will use for this size.
MedianRowFilter::MedianRowFilter(const DibImage& framed, int size, int left, int width)
    : framed_(framed),
      forms_(*kxipp::Pick(kxipp::Forms<const MedianRowForms*>{&kMedianPlainRows, &kMedianSse2Rows, &kMedianAvx2Rows})),
      size_(size),
      left_(left),
      width_(width),
      span_(width + size - 1),
      keys_(static_cast<size_t>(size) * span_),
      window_(size),
      sorted_(HasVectorForms(size) ? keys_.size() : 0),
      recordOffsets_(static_cast<size_t>(size) * size),
      records_(HasVectorForms(size) ? 0 : width),
      smallRecords_(HasVectorForms(size) ? width : 0) {
    // For size 3, 4-byte pixels and a pitch of 400, record 4 (one down, one right) has the offset
    // -400 + 4 = -396.
    const intptr_t step = ImageBitCount(framed) / 8;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            recordOffsets_[static_cast<size_t>(j) * size + i] = static_cast<int32_t>(-j * framed.GetPitch() + i * step);
}

// Any size_ consecutive framed rows fall in different slots. With size 3, row 3 replaces row 0,
// which the window of row 1 no longer needs.
uint8_t* MedianRowFilter::KeyRow(int y) { return &keys_[static_cast<size_t>(y % size_) * span_]; }

void MedianRowFilter::TakeKeyRows(int y) {
    const int step = ImageBitCount(framed_) / 8;
    // The first call skips the framed rows above y and takes size_ rows; the next row down then
    // adds just one. Going back up would find keys already overwritten.
    for (nextKeyRow_ = std::max(nextKeyRow_, y); nextKeyRow_ < y + size_; ++nextKeyRow_)
        forms_.keys(PixelAddress(framed_, left_, nextKeyRow_), step, span_, KeyRow(nextKeyRow_));
    // The top row's slot moves with y, so the pointers are set again to keep the window in scan
    // order.
    for (int j = 0; j < size_; ++j) window_[j] = KeyRow(y + j);
}

// Rows of framed are stored bottom-up, so a record j rows down lies j pitches back.
MedianColourRow MedianRowFilter::ColourRow(int y) const {
    const int step = ImageBitCount(framed_) / 8;
    // The frame has size / 2 columns and rows before the image for even sizes too, so this reaches
    // the pixel itself.
    const int half = size_ / 2;
    return MedianColourRow{PixelAddress(framed_, left_, y), recordOffsets_.data(),
                           static_cast<int32_t>(-half * framed_.GetPitch() + half * step), size_, step};
}

void MedianRowFilter::Row(int y, uint8_t* out) {
    TakeKeyRows(y);
    // Both branches choose the same record; only the way to it differs.
    if (HasVectorForms(size_)) {
        forms_.middle(size_, window_.data(), width_, sorted_.data(), smallRecords_.data());
        forms_.colours(smallRecords_.data(), width_, ColourRow(y), out);
        return;
    }
    SlideHistogram();
    CopyColours(records_.data(), width_, ColourRow(y), out);
}

// The window's key counts follow it along the row, one column out and one in; the middle key
// follows them, with the number of keys below it.
void MedianRowFilter::SlideHistogram() {
    const int n = size_;
    const int half = n * n / 2;
    int keyCounts[kMedianKeys] = {};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) ++keyCounts[window_[j][i]];
    // below is the number of window keys less than key. The two loops further down move key until
    // below <= half < below + keyCounts[key]; they stay within the table because nothing lies
    // below key 0 and the window holds more than half keys.
    int key = 0;
    int below = 0;
    for (int x = 0; x < width_; ++x) {
        if (x > 0)
            for (int j = 0; j < n; ++j) {
                // The last entering column is width_ + n - 2, the end of the key row.
                const int leaving = window_[j][x - 1];
                const int entering = window_[j][x + n - 1];
                --keyCounts[leaving];
                below -= leaving < key;
                ++keyCounts[entering];
                below += entering < key;
            }
        while (below > half) below -= keyCounts[--key];
        while (below + keyCounts[key] <= half) below += keyCounts[key++];
        // For the sorted keys 5 5 5 7 7 7 7 9 9, half is 4, key 7 and below 3, so the rank is 1:
        // the second 7 in scan order.
        records_[x] = RecordOfKey(key, half - below, [&](int k) { return window_[k / n][x + k % n]; });
    }
}

}  // namespace rastrelle
