#include "decoders.h"
#include "premultiply.h"

#include <webp/decode.h>

namespace kxcodec {

// Still images only; libwebp refuses animated files here.
bool DecodeWebp(const DecodeInput& in, DecodedImage& out) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(in.data, in.size, &features) != VP8_STATUS_OK || features.has_animation) return false;
    DecodedImage picture;
    if (!AllocatePicture(in, features.width, features.height, false, picture)) return false;
    const size_t stride = static_cast<size_t>(features.width) * 4;
    const size_t bytes = stride * features.height;
    if (!WebPDecodeBGRAInto(in.data, in.size, picture.pixels.get(), bytes, static_cast<int>(stride))) return false;
    if (features.has_alpha) PremultiplyBgra(picture.pixels.get(), bytes / 4);
    out = std::move(picture);
    return true;
}

}  // namespace kxcodec
