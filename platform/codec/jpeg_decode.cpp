#include "decoders.h"
#include "jpeg_stream_end.h"
#include "premultiply.h"

#include "turbojpeg_handle.h"

#include <climits>

namespace kxcodec {
namespace {

// Any warning (a truncated or damaged stream above all) fails the decode instead of giving a
// picture with a grey remainder; LIMITSCANS refuses progressive files built to stall us.
constexpr int kDecodeFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

// CMYK and YCCK files come out of the decoder as C, M, Y, K with the inverted convention
// Adobe's writers use (255 is no ink): red is C x K / 255 and so on. Rewritten in place.
void CmykToBgra(uint8_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i, pixels += 4) {
        const unsigned c = pixels[0], m = pixels[1], y = pixels[2], k = pixels[3];
        pixels[0] = Premultiply(y, k);
        pixels[1] = Premultiply(m, k);
        pixels[2] = Premultiply(c, k);
        pixels[3] = kOpaque;
    }
}

// Whether the headers (read only as far as the first scan) give a picture too large to take:
// then the whole decode would refuse it on the same size, and the scans need not be read.
bool HeadersRefuseSize(const DecodeInput& in) {
    ByteSource& source = *in.source;
    const size_t held = source.Front(JpegStreamEnd(source, JpegWalkTo::FirstScan));
    TjHandle tj(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    return tj && held <= ULONG_MAX &&
           tjDecompressHeader3(tj.get(), source.Data(), held, &width, &height, &subsampling, &colorspace) == 0 &&
           !PictureFits(in, width, height);
}

bool DecodeJpegStream(const DecodeInput& in, const uint8_t* data, size_t size) {
    if (size > ULONG_MAX) return false;
    TjHandle tj(tjInitDecompress());
    if (!tj) return false;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) return false;
    PictureBlock picture;
    if (!AllocatePicture(in, width, height, false, picture)) return false;
    const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    const int format = cmyk ? TJPF_CMYK : TJPF_BGRA;
    const int flags = kDecodeFlags | (picture.bottomUp ? TJFLAG_BOTTOMUP : 0);
    if (tjDecompress2(tj.get(), data, size, picture.bytes, width, width * 4, height, format, flags) != 0) return false;
    if (cmyk) CmykToBgra(picture.bytes, picture.PixelCount());
    return true;
}

}  // namespace

// TurboJPEG reads nothing past the end-of-image marker, so only the stream up to it is read,
// and of a picture refused for its size only the headers.
bool DecodeJpeg(const DecodeInput& in) {
    if (HeadersRefuseSize(in)) return false;
    return DecodeStreamFront(in, JpegStreamEnd(*in.source), DecodeJpegStream);
}

}  // namespace kxcodec
