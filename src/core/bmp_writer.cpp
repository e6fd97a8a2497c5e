// The library's own BMP writer: the header block and the pixel rows as the image holds them,
// behind a 14-byte file header.
#include <rastrelle/dib_image.h>

#include "core/dib_geometry.h"
#include "core/file_replacer.h"
#include "core/path_encode.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace rastrelle;

namespace {

constexpr int kFileHeaderSize = 14;
constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"

void PutLE16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void PutLE32(uint8_t* at, uint32_t value) {
    PutLE16(at, static_cast<uint16_t>(value));
    PutLE16(at + 2, static_cast<uint16_t>(value >> 16));
}

// The file header followed by the header block of infoSize bytes.
std::vector<uint8_t> FileHead(const BITMAPINFOHEADER& info, uint32_t infoSize) {
    std::vector<uint8_t> head(kFileHeaderSize + infoSize, 0);
    const uint32_t offBits = kFileHeaderSize + infoSize;
    PutLE16(&head[0], kBmpSignature);
    PutLE32(&head[2], offBits + info.biSizeImage);
    PutLE32(&head[10], offBits);
    const auto* block = reinterpret_cast<const uint8_t*>(&info);
    std::copy(block, block + infoSize, head.begin() + kFileHeaderSize);
    return head;
}

}  // namespace

int DibImage::Save(const wchar_t* path) {
    if (!m_pBits || !m_pInfo) return 0;
    char utf8[kPathBufferSize];
    if (!EncodePathUTF8(path, utf8)) return 0;

    FileReplacer file(utf8);
    const std::vector<uint8_t> head = FileHead(*m_pInfo, static_cast<uint32_t>(DibInfoSize(*m_pInfo)));
    if (!file.Write(head.data(), head.size()) || !file.Write(m_pBits, m_pInfo->biSizeImage)) return 0;
    return file.Commit() ? 1 : 0;
}
