// The EXIF block of an APP1 segment: the TIFF header and the directories it leads to.
#include <rastrelle/exif.h>

#include "exif/exif_error.h"
#include "exif/exif_format.h"

#include <cstring>

using namespace rastrelle::exif;

bool Cexif::process_EXIF(unsigned char* data, unsigned int length) {
    // Results of an earlier block are cleared before anything can fail.
    tag_ExifInfo& info = *m_pExifInfo;
    info.bFlashFired = 0;
    info.szComment[0] = 0;
    m_nMaxPixelDimension = 0;

    // The length test comes first, so the header comparison and the TIFF header reads below stay
    // inside the segment.
    if (length < kMinExifSegmentLength || std::memcmp(data, ExifHeader, sizeof ExifHeader) != 0)
        return Fail(*this, "Incorrect Exif header");
    unsigned char* tiff = data + sizeof ExifHeader;
    if (tiff[0] == 'I' && tiff[1] == 'I') {
        m_bBigEndian = 0;
    } else if (tiff[0] == 'M' && tiff[1] == 'M') {
        m_bBigEndian = 1;
    } else {
        return Fail(*this, "Invalid Exif alignment marker.");
    }
    // Get16u depends on the byte order chosen just above.
    if (Get16u(tiff + 2) != kTiffMagic) return Fail(*this, "Invalid Exif start (1)");
    const int firstDirectory = Get32s(tiff + 4);
    if (firstDirectory < kMinFirstDirectoryOffset || firstDirectory > kMaxFirstDirectoryOffset)
        return Fail(*this, "Suspicious offset of first IFD value");

    // length includes the two length bytes although data starts after them: 100 leaves 92 bytes
    // from the TIFF header on.
    const unsigned dataLength = length - kSegmentLengthBytes - sizeof ExifHeader;
    unsigned char* lastRef = tiff;
    if (!ProcessExifDir(tiff + firstDirectory, tiff, dataLength, &info, &lastRef)) return false;

    // Done after the walk, because the operands come from separate entries. 4000 pixels at 5000
    // per inch make 0.8 inch.
    if (info.fFocalPlaneXRes != 0) {
        info.fSensorWidth =
            static_cast<float>(m_nMaxPixelDimension) * info.fFocalPlaneUnitInches / info.fFocalPlaneXRes;
    }
    return true;
}
