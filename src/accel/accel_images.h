// The images of the accelerated operations as IPP sees them, the argument checks, and new images.
//
// Row convention: IPP is handed the start of the pixel block with the pitch as the step, so its
// row 0 is the stored row 0, the bottom row of the picture, and its y axis runs up the picture.
// Every position handed to IPP is in these storage coordinates.
#pragma once

#include <rastrelle/handles.h>

#include <ipp_types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace rastrelle {

// The depth of every image the accelerated operations read, make or size.
inline constexpr int kImageBitCount = 32;

struct Image32 {
    uint8_t* bits;
    int pitch;
    int width;
    int height;

    IppiSize Size() const { return {width, height}; }
    IppiRect Rect() const { return {0, 0, width, height}; }
    // Storage row y (row 0 the picture's bottom one).
    uint8_t* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// The image of a handle that is present and 32 bits per pixel (such an image always has pixels).
std::optional<Image32> As32Bit(void* handle);

// The standard checks: both images present, with pixels, 32 bits per pixel.
bool PassStandardChecks(void* destination, void* source);

// Whether the image has at least one column and one row.
inline bool HasArea(const Image32& image) { return image.width > 0 && image.height > 0; }

struct ImageDestroyer {
    void operator()(void* handle) const { DIDestroy(handle); }
};
using OwnedImage = std::unique_ptr<void, ImageDestroyer>;

// A new 32-bit image of the size, every pixel 0; null when it could not be given pixels.
OwnedImage NewImage32(int width, int height);

// The same with pixels left unset, for a result the caller writes whole before it is handed out:
// no block of zeros is written only to be overwritten.
OwnedImage NewUnsetImage32(int width, int height);

}  // namespace rastrelle
