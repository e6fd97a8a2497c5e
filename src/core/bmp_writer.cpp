// The library's own BMP writer: the header block and the pixel rows as the image holds them,
// behind a 14-byte file header.
#include <rastrelle/dib_image.h>

#include "bmp_format.h"
#include "core/dib_geometry.h"
#include "core/path_encode.h"
#include "file_replace.h"
#include "le_bytes.h"

#include <cstdint>
#include <vector>

using namespace rastrelle;

namespace {

// The file header in front of a header block of infoSize bytes.
std::vector<uint8_t> FileHead(const BITMAPINFOHEADER& info, uint32_t infoSize) {
    const uint32_t offBits = kxcodec::kBmpFileHeaderSize + infoSize;
    std::vector<uint8_t> head;
    head.reserve(kxcodec::kBmpFileHeaderSize);
    kxcodec::PutLe16(head, kxcodec::kBmpSignature);
    kxcodec::PutLe32(head, offBits + info.biSizeImage);
    kxcodec::PutLe32(head, 0);  // bfReserved1 and bfReserved2
    kxcodec::PutLe32(head, offBits);
    return head;
}

}  // namespace

int DibImage::Save(const wchar_t* path) {
    if (!m_pBits || !m_pInfo) return 0;
    char utf8[kPathBufferSize];
    if (!EncodePathUTF8(path, utf8)) return 0;

    // The header block and the rows go out straight from the image's own blocks.
    const auto infoSize = static_cast<uint32_t>(DibInfoSize(*m_pInfo));
    const std::vector<uint8_t> head = FileHead(*m_pInfo, infoSize);
    kxcodec::FileReplacer file(utf8);
    const bool written = file.Write(head.data(), head.size()) && file.Write(m_pInfo, infoSize) &&
                         file.Write(m_pBits, m_pInfo->biSizeImage);
    return written && file.Commit() ? 1 : 0;
}
