/*
 * Writes a picture as an RGB or RGBA TIFF into the caller's byte vector. SetFields fixes the
 * layout first, because libtiff sizes strips and scanlines from the tags; RgbRow then reorders
 * each source row into one reused buffer, which is handed over from the top down. The stream is
 * declared before the handle, so it still exists when the handle closes.
 */
#include "encoders.h"
#include "tiff_source.h"

#include <vector>

namespace kxcodec {
namespace {

// Lossless and widely read; the horizontal predictor helps photographs most.
constexpr uint16_t kTiffCompression = COMPRESSION_ADOBE_DEFLATE;
constexpr uint16_t kTiffPredictor = PREDICTOR_HORIZONTAL;

void SetFields(TIFF* tif, const EncodeSource& source) {
    const bool alpha = HasAlpha(source);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(source.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(source.height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, alpha ? 4 : 3);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // Compression comes before the predictor, a tag libtiff knows only once the codec is chosen.
    TIFFSetField(tif, TIFFTAG_COMPRESSION, kTiffCompression);
    TIFFSetField(tif, TIFFTAG_PREDICTOR, kTiffPredictor);
    // The default is worked out from the scanline size, so width, bits and samples must already be
    // set.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    if (alpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};  // the source's alpha is straight
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
}

// Source row y with red and blue exchanged, as TIFF stores RGB.
void RgbRow(const EncodeSource& source, int y, uint8_t* rgb) {
    const int channels = BytesPerPixel(source);
    const uint8_t* p = SourceRow(source, y);
    for (int x = 0; x < source.width; ++x, p += channels, rgb += channels) {
        rgb[0] = p[2];
        rgb[1] = p[1];
        rgb[2] = p[0];
        if (channels == 4) rgb[3] = p[3];
    }
}

}  // namespace

bool EncodeTiff(const EncodeSource& source, Bytes& out) {
    TiffStream stream{nullptr, &out, 0};
    TiffHandle tif = OpenTiff(stream, "w");
    if (!tif) return false;
    SetFields(tif.get(), source);
    std::vector<uint8_t> row(static_cast<size_t>(source.width) * BytesPerPixel(source));
    for (int y = 0; y < source.height; ++y) {
        RgbRow(source, y, row.data());
        if (TIFFWriteScanline(tif.get(), row.data(), static_cast<uint32_t>(y), 0) < 0) return false;
    }
    // Closing reports no failure, so pending data and the directory are flushed here, where an
    // error can still be returned.
    return TIFFFlush(tif.get()) == 1;
}

}  // namespace kxcodec
