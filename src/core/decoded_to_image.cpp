#include "core/decoded_to_image.h"

#include "codec.h"
#include "core/dib_geometry.h"
#include "core/image_blocks.h"
#include "core/pixel_access.h"

#include <cstring>

namespace rastrelle {

namespace {

constexpr int kLoadedBitCount = 32;

// The decoder's pixels in a block of the image object's own kind and layout (bottom-up rows
// of a 32-bit image and the block's spare bytes), so that it can become the image's block.
class ImageBlock final : public kxcodec::PictureAllocator {
public:
    ImageBlock() = default;
    ImageBlock(const ImageBlock&) = delete;
    ImageBlock& operator=(const ImageBlock&) = delete;
    ~ImageBlock() { FreePixelBlock(m_picture.bytes); }

    kxcodec::PictureBlock Allocate(int width, int height, bool zeroed) override {
        FreePixelBlock(m_picture.bytes);
        m_picture = {nullptr, width, height, true};
        const size_t rows = m_picture.ByteCount();
        unsigned char* block = zeroed ? NewPixelBlock(rows + kPixelBlockSpare) : NewUnsetPixelBlock(rows + kPixelBlockSpare);
        if (block && !zeroed) std::memset(block + rows, 0, kPixelBlockSpare);
        m_picture.bytes = block;
        return m_picture;
    }

    const kxcodec::PictureBlock& Picture() const { return m_picture; }

    unsigned char* Release() {
        unsigned char* block = m_picture.bytes;
        m_picture.bytes = nullptr;
        return block;
    }

private:
    kxcodec::PictureBlock m_picture;
};

// Whether the image has the picture's geometry with pixels.
bool HasGeometry(const DibImage& image, int width, int height) {
    return Is32Bit(image) && ImageWidth(image) == width && ImageHeight(image) == height;
}

// An image that had the geometry already keeps its blocks and takes a copy; otherwise Create
// has just given it a fresh zeroed block, which the decoded block replaces unseen.
bool StoreDecodedImage(ImageBlock& decoded, DibImage& image) {
    const kxcodec::PictureBlock& picture = decoded.Picture();
    if (!picture.bytes) return false;
    const bool kept = HasGeometry(image, picture.width, picture.height);
    if (!image.Create(picture.width, picture.height, kLoadedBitCount) ||
        !HasGeometry(image, picture.width, picture.height))
        return false;
    if (kept) {
        std::memcpy(image.m_pBits, picture.bytes, picture.ByteCount());
    } else {
        FreePixelBlock(image.m_pBits);
        image.m_pBits = decoded.Release();
    }
    return true;
}

}  // namespace

bool LoadImageFile(const char* path, DibImage& image) {
    ImageBlock decoded;
    return kxcodec::DecodeFile(path, INT64_MAX, decoded) && StoreDecodedImage(decoded, image);
}

bool LoadImageMemory(const uint8_t* data, size_t size, DibImage& image) {
    ImageBlock decoded;
    return kxcodec::DecodeMemory(data, size, INT64_MAX, decoded) && StoreDecodedImage(decoded, image);
}

}  // namespace rastrelle
