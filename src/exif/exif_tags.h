// The EXIF and TIFF tags the reader acts on.
#pragma once

namespace rastrelle::exif {

// Tag numbers as Get16u returns them, with the block's byte order already applied. ApplyTag
// ignores numbers without a case of their own.
enum Tag : int {
    kTagMake = 0x010F,
    kTagModel = 0x0110,
    kTagOrientation = 0x0112,
    kTagXResolution = 0x011A,
    kTagYResolution = 0x011B,
    kTagResolutionUnit = 0x0128,
    // Counted from the TIFF header, like the other offsets in the block.
    kTagThumbnailOffset = 0x0201,
    kTagThumbnailLength = 0x0202,
    kTagExposureTime = 0x829A,
    kTagFNumber = 0x829D,
    // The value is a link to another directory.
    kTagExifDirectory = 0x8769,
    kTagExposureProgram = 0x8822,
    kTagIsoSpeed = 0x8827,
    kTagExifVersion = 0x9000,
    kTagDateTimeOriginal = 0x9003,
    kTagCompressedBpp = 0x9102,
    kTagShutterSpeed = 0x9201,
    kTagAperture = 0x9202,
    kTagBrightness = 0x9203,
    kTagExposureBias = 0x9204,
    kTagMaxAperture = 0x9205,
    kTagSubjectDistance = 0x9206,
    kTagMeteringMode = 0x9207,
    kTagLightSource = 0x9208,
    kTagFlash = 0x9209,
    kTagFocalLength = 0x920A,
    kTagUserComment = 0x9286,
    kTagPixelXDimension = 0xA002,
    kTagPixelYDimension = 0xA003,
    kTagInteropDirectory = 0xA005,
    kTagFocalPlaneXRes = 0xA20E,
    kTagFocalPlaneYRes = 0xA20F,
    kTagFocalPlaneUnit = 0xA210,
};

// ParseEntry follows the value of these tags as a link, so a further kind of sub-directory is
// walked only once it is added here.
inline constexpr bool IsSubdirectoryTag(int tag) { return tag == kTagExifDirectory || tag == kTagInteropDirectory; }

}  // namespace rastrelle::exif
