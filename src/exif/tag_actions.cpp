/*
 * Stores the value of one directory entry where it belongs. ApplyTag converts the value to a
 * number up front and then picks the target by tag, while text tags copy the raw bytes instead.
 * Most results go straight into the info record, but thumbnail position and largest pixel
 * dimension are parked in ThumbnailRef and the reader, because they are of use only once further
 * entries have been read.
 */
#include "exif/tag_actions.h"

#include "core/float_to_int.h"
#include "exif/exif_error.h"
#include "exif/exif_tags.h"
#include "exif/value_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rastrelle::exif {

namespace {

constexpr size_t kUserCommentBytes = 199;
constexpr int kMinOrientation = 1, kMaxOrientation = 8;
// A value of 2 becomes 400 and 49 becomes 9800, while 50 is kept as it is.
constexpr int kMaxScaledIso = 49, kIsoScale = 200;  // small values are read as multiples of 200
constexpr int kFlashFiredBits = 7;

// Leaves out the terminator: a char[32] holds 31 bytes of text.
template <size_t N>
constexpr size_t TextBytes(const char (&)[N]) { return N - 1; }

// Resolution units into inches per unit; unknown units leave the field as it is.
void SetUnitInches(float& field, int unit) {
    switch (unit) {
    case 1:
    case 2: field = 1.0f; break;
    // One centimetre is 1 / 2.54 inch; the next two cases do the same for millimetres and
    // micrometres.
    case 3: field = static_cast<float>(1 / 2.54); break;
    case 4: field = static_cast<float>(1 / 25.4); break;
    case 5: field = static_cast<float>(1 / 25400.0); break;
    default: break;
    }
}

// A thumbnail offset or length; one outside the 32-bit range gives no thumbnail.
uint32_t ToThumbnailNumber(double v) {
    const int n = TruncToInt(v);
    // Zero is what RecordThumbnail takes as no thumbnail.
    return n < 0 ? 0 : static_cast<uint32_t>(n);
}

// APEX values: 2^v seconds of shutter speed, 2^(v/2) as an f-number.
double ApexExposureTime(double v) { return 1 / std::exp(v * std::numbers::ln2); }
// An aperture value of 4 gives 2^2, or f/4; for shutter speed above, 7 gives 1/128 second.
double ApexFNumber(double v) { return std::exp(v * std::numbers::ln2 * 0.5); }

void SetOrientation(Cexif& reader, tag_ExifInfo& info, int orientation) {
    if (orientation >= kMinOrientation && orientation <= kMaxOrientation) {
        info.nOrientation = orientation;
        return;
    }
    info.nOrientation = 0;
    // Only the error text is set; the result is ignored, so the walk carries on with the next
    // entry.
    Fail(reader, "Undefined rotation value");
}

// Negative numbers pass the test too, and their product may not fit an int, hence the 64-bit
// multiplication.
int IsoSpeed(int iso) { return iso <= kMaxScaledIso ? static_cast<int>(int64_t{iso} * kIsoScale) : iso; }

}  // namespace

// Expects an entry whose bounds ParseEntry has checked and which has at least one component.
void ApplyTag(Cexif& reader, tag_ExifInfo& info, const EntryValue& value, ThumbnailRef& thumbnail) {
    const double v = reader.ConvertAnyFormat(value.bytes, value.format);
    const auto single = static_cast<float>(v);
    switch (value.tag) {
    case kTagMake: CopyBounded(info.szMake, value.bytes, value.byteCount, TextBytes(info.szMake)); break;
    case kTagModel: CopyBounded(info.szModel, value.bytes, value.byteCount, TextBytes(info.szModel)); break;
    case kTagOrientation: SetOrientation(reader, info, TruncToInt(v)); break;
    case kTagXResolution: info.fXResolution = single; break;
    case kTagYResolution: info.fYResolution = single; break;
    case kTagResolutionUnit: SetUnitInches(info.fResolutionUnitInches, TruncToInt(v)); break;
    case kTagThumbnailOffset: thumbnail.offset = ToThumbnailNumber(v); break;
    case kTagThumbnailLength: thumbnail.length = ToThumbnailNumber(v); break;
    case kTagExposureTime: info.fExposureTime = single; break;
    case kTagFNumber: info.fFNumber = single; break;
    case kTagExposureProgram: info.nExposureProgram = TruncToInt(v); break;
    case kTagIsoSpeed: info.nIsoSpeed = IsoSpeed(TruncToInt(v)); break;
    case kTagExifVersion:
        CopyBounded(info.szExifVersion, value.bytes, value.byteCount, TextBytes(info.szExifVersion));
        break;
    case kTagDateTimeOriginal:
        CopyDateTime(info.szDateTimeOriginal, value.bytes, value.byteCount, TextBytes(info.szDateTimeOriginal));
        break;
    case kTagCompressedBpp: info.nCompressedBpp = TruncToInt(v); break;
    case kTagShutterSpeed:
        // Only fills a gap. A nonzero kTagExposureTime wins in either order, since its case
        // overwrites the field unconditionally.
        if (info.fExposureTime == 0) info.fExposureTime = static_cast<float>(ApexExposureTime(v));
        break;
    case kTagAperture:
    case kTagMaxAperture:
        // The same rule for the f-number; of the two aperture tags, the first one met supplies it.
        if (info.fFNumber == 0) info.fFNumber = static_cast<float>(ApexFNumber(v));
        break;
    case kTagBrightness: info.fBrightness = single; break;
    case kTagExposureBias: info.fExposureBias = single; break;
    case kTagSubjectDistance: info.fSubjectDistance = single; break;
    case kTagMeteringMode: info.nMeteringMode = TruncToInt(v); break;
    case kTagLightSource: info.nLightSource = TruncToInt(v); break;
    // Any of the low three bits counts as fired: 25 gives 1, 24 gives 0.
    case kTagFlash: info.bFlashFired = (TruncToInt(v) & kFlashFiredBits) != 0 ? 1 : 0; break;
    case kTagFocalLength: info.fFocalLength = single; break;
    // Shares szComment with process_COM, so a comment segment handled later replaces this text.
    case kTagUserComment: CopyUserComment(info.szComment, value.bytes, value.byteCount, kUserCommentBytes); break;
    case kTagPixelXDimension:
    // Keeps the larger side whichever tag comes first; process_EXIF derives the sensor width from
    // it.
    case kTagPixelYDimension: reader.m_nMaxPixelDimension = std::max(reader.m_nMaxPixelDimension, TruncToInt(v)); break;
    case kTagFocalPlaneXRes: info.fFocalPlaneXRes = single; break;
    case kTagFocalPlaneYRes: info.fFocalPlaneYRes = single; break;
    case kTagFocalPlaneUnit: SetUnitInches(info.fFocalPlaneUnitInches, TruncToInt(v)); break;
    default: break;
    }
}

}  // namespace rastrelle::exif
