#include <rastrelle/dib_image.h>

#include "core/dib_geometry.h"
#include "core/image_blocks.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace rastrelle;

namespace {

// All zeros stands for an empty image, so asking an empty image for 0 x 0 at 0 bits counts as no
// change in Create.
struct Geometry {
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

Geometry GeometryOf(const DibImage& image) {
    if (!image.m_pInfo) return {};
    return {image.m_pInfo->biWidth, image.m_pInfo->biHeight, image.m_pInfo->biBitCount};
}

// Whether a caller's header can be kept: a bottom-up bitmap whose colour table is no longer
// than a full one for its depth. Create checks the rest of the geometry.
bool CallerHeaderUsable(const BITMAPINFOHEADER& info) {
    if (info.biHeight < 0) return false;
    return info.biBitCount > kMaxTableBitCount || info.biClrUsed <= uint32_t(DibTableEntries(info.biBitCount));
}

void ReleaseBlocks(DibImage& image) {
    FreePixelBlock(image.m_pBits);
    delete[] reinterpret_cast<unsigned char*>(image.m_pInfo);
    image.m_pBits = nullptr;
    image.m_pInfo = nullptr;
    image.m_nPitch = 0;
}

// A fresh zeroed header for the geometry, which must fit, and bits as the pixel block. False
// when the header cannot be had; the image stays empty and bits the caller's.
bool InstallBlocks(DibImage& image, int width, int height, int bitCount, unsigned char* bits) {
    auto* info = new (std::nothrow) unsigned char[DibInfoBlockSize(bitCount)]();
    if (!info) return false;
    const int pitch = DibPitch(bitCount, width);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info);
    header->biSize = kInfoHeaderSize;
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = static_cast<uint16_t>(bitCount);
    header->biSizeImage = static_cast<uint32_t>(pitch * height);
    image.m_pInfo = header;
    image.m_pBits = bits;
    image.m_nPitch = pitch;
    return true;
}

}  // namespace

DibImage::DibImage() : m_nPitch(0), m_pBits(nullptr), m_pInfo(nullptr) {}

DibImage::DibImage(unsigned char* info, unsigned char* bits) : DibImage() {
    if (!info) return;
    BITMAPINFOHEADER header;
    std::memcpy(&header, info, sizeof header);
    if (!CallerHeaderUsable(header)) return;
    const auto infoSize = static_cast<size_t>(DibInfoSize(header));
    // Without a separate pixel pointer, the pixels are taken to follow the header and its colour
    // table directly.
    if (!bits) bits = info + infoSize;
    Create(header.biWidth, header.biHeight, header.biBitCount);
    // Create refuses bad geometry, such as a depth above 32, and allocates nothing for an all-zero
    // one; either way there is no block to fill.
    if (!m_pInfo) return;

    const uint32_t rowBytes = m_pInfo->biSizeImage;
    uint32_t dataSize = header.biSizeImage;
    if (dataSize == 0 && header.biCompression == 0) dataSize = rowBytes;
    // Caps the copy at the block Create made, whatever size the caller's header claims; a smaller
    // claim leaves the remaining rows zeroed.
    dataSize = std::min(dataSize, rowBytes);
    // Fits the block because CallerHeaderUsable bounded the table: 16 colours at 8 bits copy 40 +
    // 64 bytes into 1064. This overwrites biSizeImage, hence the next line.
    std::memcpy(m_pInfo, info, infoSize);
    m_pInfo->biSizeImage = dataSize;
    std::memcpy(m_pBits, bits, dataSize);
}

DibImage::~DibImage() { ReleaseBlocks(*this); }

int DibImage::Create(int width, int height, int bitCount) {
    const Geometry now = GeometryOf(*this);
    if (width == now.width && height == now.height && bitCount == now.bitCount) return 1;

    ReleaseBlocks(*this);
    if (!DibGeometryFits(width, height, bitCount)) return 0;
    unsigned char* bits = NewPixelBlock(DibPixelBlockSize(width, height, bitCount));
    if (!bits) return 0;
    if (InstallBlocks(*this, width, height, bitCount, bits)) return 1;
    FreePixelBlock(bits);
    return 0;
}

namespace rastrelle {

bool CreateWithPixelBlock(DibImage& image, int width, int height, int bitCount, unsigned char* block) {
    ReleaseBlocks(image);
    return DibGeometryFits(width, height, bitCount) && InstallBlocks(image, width, height, bitCount, block);
}

}  // namespace rastrelle

DibImage& DibImage::operator=(const DibImage& src) {
    CopyFrom(src);
    return *this;
}

bool DibImage::CopyFrom(const DibImage& src) {
    if (&src == this) return true;
    const Geometry geometry = GeometryOf(src);
    // A failed Create has already left the image as it can be: empty, or, for an image that
    // does not own its pixels, untouched.
    if (!Create(geometry.width, geometry.height, geometry.bitCount)) return false;
    if (!m_pInfo) return true;

    // An image that had content gets a real 0 x 0 header from Create when the source is empty, so
    // this needs its own test.
    if (!src.m_pInfo) return true;
    std::memcpy(m_pBits, src.m_pBits, std::min(m_pInfo->biSizeImage, src.m_pInfo->biSizeImage));
    if (m_pInfo->biBitCount <= kMaxTableBitCount) {
        const auto infoSize = static_cast<size_t>(DibInfoSize(*src.m_pInfo));
        std::memcpy(m_pInfo, src.m_pInfo, std::min<size_t>(infoSize, DibInfoBlockSize(m_pInfo->biBitCount)));
    }
    return true;
}
