// The encoders behind EncodeFile, one per file type, each writing the whole file into memory.
#pragma once

#include "codec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kxcodec {

using Bytes = std::vector<uint8_t>;

inline bool HasAlpha(const EncodeSource& source) { return source.layout == PixelLayout::Bgra32Straight; }
inline int BytesPerPixel(const EncodeSource& source) { return HasAlpha(source) ? 4 : 3; }

// Picture row y of the source, 0 being the top row.
inline const uint8_t* SourceRow(const EncodeSource& source, int y) {
    return source.firstRow + static_cast<ptrdiff_t>(y) * source.stride;
}

// Whether the source describes a picture the encoders can take: pixels given, a size inside the
// image limits, rows long enough for their pixels.
bool IsEncodable(const EncodeSource& source);

// Appends bytes to out; false when the memory cannot be had (no exception leaves it, so it is
// safe to call from a codec library's callback).
bool AppendBytes(Bytes& out, const void* data, size_t size);

bool EncodeBmp(const EncodeSource& source, Bytes& out);
bool EncodeJpeg(const EncodeSource& source, Bytes& out);
bool EncodePng(const EncodeSource& source, Bytes& out);
bool EncodeGif(const EncodeSource& source, Bytes& out);
bool EncodeTiff(const EncodeSource& source, Bytes& out);
bool EncodePdf(const EncodeSource& source, Bytes& out);

}  // namespace kxcodec
