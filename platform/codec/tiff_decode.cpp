#include "decoders.h"
#include "tiff_source.h"

#include <utility>

namespace kxcodec {
namespace {

struct RgbaImageEnd {
    TIFFRGBAImage* image;
    ~RgbaImageEnd() { TIFFRGBAImageEnd(image); }
};

// libtiff's raster holds red, green, blue, alpha bytes; ours blue, green, red, alpha.
void SwapRedBlue(uint8_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i, pixels += 4) std::swap(pixels[0], pixels[2]);
}

}  // namespace

// The first directory through libtiff's RGBA interface, which converts every photometric form it
// knows and premultiplies unassociated alpha. It honours the orientation tag's flips, as drawing
// the file upright does. A file of which libtiff had to drop something is refused: libtiff would
// otherwise draw a picture without it (a palette file whose colour map it could not read
// comes out grey).
bool DecodeTiff(const DecodeInput& in) {
    TiffStream stream{in.source, nullptr, 0};
    TiffReport report;
    TiffHandle tif = OpenTiff(stream, "r", &report);
    if (!tif || report.dataLost) return false;
    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height))
        return false;
    PictureBlock picture;
    if (!AllocatePicture(in, width, height, true, picture)) return false;
    char message[1024];
    TIFFRGBAImage image;
    if (!TIFFRGBAImageOK(tif.get(), message) || !TIFFRGBAImageBegin(&image, tif.get(), 1, message)) return false;
    const RgbaImageEnd end{&image};
    image.req_orientation = picture.bottomUp ? ORIENTATION_BOTLEFT : ORIENTATION_TOPLEFT;
    if (!TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t*>(picture.bytes), width, height)) return false;
    if (report.dataLost) return false;
    SwapRedBlue(picture.bytes, picture.PixelCount());
    return true;
}

}  // namespace kxcodec
