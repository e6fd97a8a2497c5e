#include "decoders.h"
#include "le_bytes.h"
#include "premultiply.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>

namespace kxcodec {
namespace {

struct DemuxDelete {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};

struct FrameRelease {
    WebPIterator* frame;
    ~FrameRelease() { WebPDemuxReleaseIterator(frame); }
};

// Decodes one frame into size bytes from start, its rows stride bytes apart: the top row first,
// or (flip) last.
bool DecodeFrameInto(const WebPData& fragment, uint8_t* start, size_t size, int stride, bool flip) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.options.flip = flip ? 1 : 0;
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = start;
    config.output.u.RGBA.stride = stride;
    config.output.u.RGBA.size = size;
    const bool decoded = WebPDecode(fragment.bytes, fragment.size, &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    return decoded;
}

// Still images and animations alike: the first frame, drawn where it sits on a transparent
// canvas of the file's canvas size (a still image is one frame covering its canvas).
bool DecodeWebpStream(const DecodeInput& in, const uint8_t* bytes, size_t size) {
    const WebPData data{bytes, size};
    std::unique_ptr<WebPDemuxer, DemuxDelete> demux(WebPDemux(&data));
    if (!demux) return false;
    const int64_t width = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH);
    const int64_t height = WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT);
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demux.get(), 1, &frame)) return false;
    const FrameRelease release{&frame};
    if (frame.x_offset < 0 || frame.y_offset < 0 || frame.x_offset + int64_t{frame.width} > width ||
        frame.y_offset + int64_t{frame.height} > height)
        return false;
    PictureBlock picture;
    const bool coversCanvas = frame.width == width && frame.height == height;
    if (!AllocatePicture(in, width, height, !coversCanvas, picture)) return false;
    // The frame's first byte in memory: on its top row, or on its bottom row in a bottom-up block.
    const int firstRow = picture.bottomUp ? frame.y_offset + frame.height - 1 : frame.y_offset;
    uint8_t* const start = picture.Row(firstRow) + size_t{4} * static_cast<size_t>(frame.x_offset);
    const size_t room = picture.ByteCount() - static_cast<size_t>(start - picture.bytes);
    if (!DecodeFrameInto(frame.fragment, start, room, static_cast<int>(picture.RowBytes()), picture.bottomUp))
        return false;
    if (frame.has_alpha) PremultiplyBgra(picture.bytes, picture.PixelCount());
    return true;
}

// The RIFF header: its tag and the size of all that follows it.
constexpr size_t kRiffHeaderBytes = 8;

}  // namespace

// libwebp reads nothing past the end of the RIFF chunk, which its header gives.
bool DecodeWebp(const DecodeInput& in) {
    ByteSource& source = *in.source;
    if (source.Front(kRiffHeaderBytes) < kRiffHeaderBytes) return false;
    return DecodeStreamFront(in, kRiffHeaderBytes + ReadLe32(source.Data() + 4), DecodeWebpStream);
}

}  // namespace kxcodec
