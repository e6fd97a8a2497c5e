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

// Opens memory with mode "r" or "w" (never memory-mapped); libtiff's errors and warnings go
// nowhere. Null when libtiff refuses.
TiffHandle OpenTiffMemory(TiffMemory& memory, const char* mode);

}  // namespace kxcodec
