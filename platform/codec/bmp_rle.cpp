#include "bmp_pixels.h"

#include <algorithm>
#include <cstring>

namespace kxcodec {
namespace {

enum : uint8_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

// Walks the run-length data of RLE8 or RLE4, refusing every delta, literal or row that would
// leave the data or the picture's rows. Pixels past the end of a row are dropped: common writers
// encode the row padding too. The data is read from the file only as far as the runs go.
class RleWalker {
public:
    RleWalker(ByteSource& source, const BmpInfo& info, const BmpPalette& palette, const PictureBlock& picture)
        : source_(source), data_(source.Data() + info.pixelOffset), end_(data_), info_(info), palette_(palette),
          picture_(picture), nibbles_(info.compression == BmpCompression::Rle4) {}

    bool Run() {
        while (Have(2)) {
            const uint8_t count = data_[0], value = data_[1];
            data_ += 2;
            const bool ok = count > 0 ? Repeat(count, value) : Escape(value);
            if (!ok) return false;
            if (done_) return true;
        }
        return y_ == info_.height;  // data ended without an end marker, but after the last row
    }

private:
    bool Escape(uint8_t code) {
        switch (code) {
            case kEndOfLine:
                x_ = 0;
                return ++y_ <= info_.height;
            case kEndOfBitmap: done_ = true; return true;
            case kDelta:
                if (!Have(2)) return false;
                x_ += data_[0];
                y_ += data_[1];
                data_ += 2;
                return x_ <= info_.width && y_ <= info_.height;
            default: return Literal(code);
        }
    }

    // count pixels of one index (RLE8) or of two alternating indices (RLE4).
    bool Repeat(int count, uint8_t value) {
        if (!InsideRows()) return false;
        for (int i = 0; i < count; ++i) Put(nibbles_ ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
        return true;
    }

    // count indices stored as they are, padded to an even number of bytes.
    bool Literal(int count) {
        const ptrdiff_t bytes = nibbles_ ? (count + 1) / 2 : count;
        const ptrdiff_t padded = (bytes + 1) & ~ptrdiff_t{1};
        if (!Have(padded) || !InsideRows()) return false;
        for (int i = 0; i < count; ++i) Put(nibbles_ ? (i % 2 == 0 ? data_[i / 2] >> 4 : data_[i / 2] & 0x0F) : data_[i]);
        data_ += padded;
        return true;
    }

    bool InsideRows() const { return y_ < info_.height; }

    // Whether n more bytes of the pixel data are there, reading further into the file if need be.
    bool Have(ptrdiff_t n) {
        if (end_ - data_ >= n) return true;
        const uint64_t dataEnd = info_.pixelOffset + info_.pixelBytes;
        const uint64_t wanted = static_cast<uint64_t>(data_ - source_.Data()) + static_cast<uint64_t>(n);
        const size_t held = source_.Front(std::min(wanted, dataEnd));
        end_ = source_.Data() + std::min<uint64_t>(held, dataEnd);
        return end_ - data_ >= n;
    }

    void Put(unsigned index) {
        if (x_ == info_.width) return;
        std::memcpy(BmpTargetRow(info_, picture_, y_) + static_cast<size_t>(x_) * 4, &palette_[index], 4);
        ++x_;
    }

    ByteSource& source_;
    const uint8_t* data_;
    const uint8_t* end_;
    const BmpInfo& info_;
    const BmpPalette& palette_;
    const PictureBlock& picture_;
    const bool nibbles_;
    int x_ = 0;
    int y_ = 0;
    bool done_ = false;
};

}  // namespace

bool DecodeBmpRle(ByteSource& source, const BmpInfo& info, const BmpPalette& palette, const PictureBlock& picture) {
    return RleWalker(source, info, palette, picture).Run();
}

}  // namespace kxcodec
