#include "encoders.h"

#include "turbojpeg_handle.h"

#include <memory>

namespace kxcodec {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kJpegSubsampling = TJSAMP_420;

struct TjBufferFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

}  // namespace

// Alpha, when there is any, is dropped: JPEG has none.
bool EncodeJpeg(const EncodeSource& source, Bytes& out) {
    TjHandle tj(tjInitCompress());
    if (!tj) return false;
    const int format = HasAlpha(source) ? TJPF_BGRA : TJPF_BGR;
    // TurboJPEG takes a positive pitch: rows stored bottom-up are handed over from the lowest one.
    const bool bottomUp = source.stride < 0;
    const uint8_t* lowest = bottomUp ? SourceRow(source, source.height - 1) : source.firstRow;
    const int pitch = static_cast<int>(bottomUp ? -source.stride : source.stride);
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int flags = bottomUp ? TJFLAG_BOTTOMUP : 0;
    const int rc = tjCompress2(tj.get(), lowest, source.width, pitch, source.height, format, &jpeg, &jpegSize,
                               kJpegSubsampling, kJpegQuality, flags);
    std::unique_ptr<unsigned char, TjBufferFree> owned(jpeg);
    return rc == 0 && AppendBytes(out, jpeg, jpegSize);
}

}  // namespace kxcodec
