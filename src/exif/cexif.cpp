/*
 * Sets up and tears down the reader, which deletes the info record only if it allocated it;
 * freeing the sections also invalidates a thumbnail pointer into them.
 */
#include <rastrelle/exif.h>

#include "exif/exif_error.h"

#include <cstdlib>
#include <cstring>

Cexif::Cexif(tag_ExifInfo* info)
    : m_pExifInfo(info ? info : new tag_ExifInfo()),
      m_szError(),
      m_nMaxPixelDimension(0),
      m_bBigEndian(0),
      m_aSections(),
      m_nSectionCount(0),
      m_bOwnsInfo(info == nullptr) {}

Cexif::~Cexif() {
    for (JpegSection& section : m_aSections) std::free(section.pData);
    if (m_bOwnsInfo) delete m_pExifInfo;
}

namespace rastrelle::exif {

bool Fail(Cexif& reader, const char* message) {
    // Strncpy may leave the last byte unwritten; the constructor zeroed it.
    std::strncpy(reader.m_szError, message, sizeof reader.m_szError - 1);
    return false;
}

}  // namespace rastrelle::exif
