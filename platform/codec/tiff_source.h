// libtiff over the source of a file being read, or a block of memory being written, with its
// messages kept off stderr.
#pragma once

#include "byte_source.h"

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace kxcodec {

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// A file read where libtiff seeks, from a source; or written into memory, which writing
// appends to or overwrites and grows as needed.
struct TiffStream {
    ByteSource* source = nullptr;             // for reading
    std::vector<uint8_t>* written = nullptr;  // for writing
    uint64_t position = 0;
};

// What libtiff's messages said about a file being read.
struct TiffReport {
    // An error, or a warning that data was lost: a tag or data ignored, cut short or unread.
    // A warning that loses nothing (an unknown tag, a value libtiff assumes) leaves it false.
    bool dataLost = false;
};

// Opens the stream with mode "r" or "w" (never memory-mapped). libtiff's errors and warnings
// go nowhere but into report, when one is given. Null when libtiff refuses.
TiffHandle OpenTiff(TiffStream& stream, const char* mode, TiffReport* report = nullptr);

}  // namespace kxcodec
