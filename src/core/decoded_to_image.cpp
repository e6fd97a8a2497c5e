#include "core/decoded_to_image.h"

#include "codec.h"
#include "core/dib_geometry.h"
#include "core/image_blocks.h"
#include "core/pixel_access.h"

#include <cstring>
#include <typeinfo>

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
        const size_t bytes = DibPixelBlockSize(width, height, kLoadedBitCount);
        m_picture.bytes = zeroed ? NewPixelBlock(bytes) : NewUnsetPixelBlock(bytes);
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

// An image made by DICreate, whose Create is DibImage's own, takes the decoded block as its
// pixel block when the load gives it a new geometry: no second frame-sized block is made, filled
// and dropped. Any other image gets the geometry from its own Create and a copy of the pixels,
// as does an image that had the geometry already and keeps its blocks.
bool StoreDecodedImage(ImageBlock& decoded, DibImage& image) {
    const kxcodec::PictureBlock& picture = decoded.Picture();
    if (!picture.bytes) return false;
    if (!HasGeometry(image, picture.width, picture.height) && typeid(image) == typeid(DibImage)) {
        if (!CreateWithPixelBlock(image, picture.width, picture.height, kLoadedBitCount, picture.bytes))
            return false;
        decoded.Release();
        return true;
    }
    if (!image.Create(picture.width, picture.height, kLoadedBitCount) ||
        !HasGeometry(image, picture.width, picture.height))
        return false;
    std::memcpy(image.m_pBits, picture.bytes, picture.ByteCount());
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
