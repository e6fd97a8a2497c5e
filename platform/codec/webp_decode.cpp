#include "decoders.h"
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

}  // namespace

// Still images and animations alike: the first frame, drawn where it sits on a transparent
// canvas of the file's canvas size (a still image is one frame covering its canvas).
bool DecodeWebp(const DecodeInput& in, DecodedImage& out) {
    const WebPData data{in.data, in.size};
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
    DecodedImage picture;
    const bool coversCanvas = frame.width == width && frame.height == height;
    if (!AllocatePicture(in, width, height, !coversCanvas, picture)) return false;
    const size_t stride = static_cast<size_t>(width) * 4;
    const size_t total = stride * static_cast<size_t>(height);
    const size_t offset = static_cast<size_t>(frame.y_offset) * stride + static_cast<size_t>(frame.x_offset) * 4;
    if (!WebPDecodeBGRAInto(frame.fragment.bytes, frame.fragment.size, picture.pixels.get() + offset, total - offset,
                            static_cast<int>(stride)))
        return false;
    if (frame.has_alpha) PremultiplyBgra(picture.pixels.get(), total / 4);
    out = std::move(picture);
    return true;
}

}  // namespace kxcodec
