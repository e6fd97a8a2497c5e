// libtiff over a block of memory, with its messages kept off stderr.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace kxcodec {

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// A file held in memory; writing appends or overwrites and grows it as needed.
struct TiffMemory {
    const uint8_t* data = nullptr;   // for reading
    size_t size = 0;
    std::vector<uint8_t>* written = nullptr;  // for writing
    uint64_t position = 0;
};

// What libtiff's messages said about a file being read.
struct TiffReport {
    // An error, or a warning that data was lost: a tag or data ignored, cut short or unread.
    // A warning that loses nothing (an unknown tag, a value libtiff assumes) leaves it false.
    bool dataLost = false;
};

// Opens memory with mode "r" or "w" (never memory-mapped). libtiff's errors and warnings go
// nowhere but into report, when one is given. Null when libtiff refuses.
TiffHandle OpenTiffMemory(TiffMemory& memory, const char* mode, TiffReport* report = nullptr);

}  // namespace kxcodec
