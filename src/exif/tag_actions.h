// What each tag of a directory writes into the record.
#pragma once

#include <rastrelle/exif.h>

#include <cstdint>

namespace rastrelle::exif {

// The thumbnail of one directory, as its two tags give it (0: not given).
struct ThumbnailRef {
    uint32_t offset = 0;
    uint32_t length = 0;
};

// One entry whose value lies wholly inside the block and holds at least one component.
struct EntryValue {
    int tag;
    int format;
    unsigned char* bytes;
    uint32_t byteCount;
};

// Writes the value into the field its tag names; later values overwrite earlier ones, except
// for the shutter speed and aperture, which only fill a field that is still 0.
void ApplyTag(Cexif& reader, tag_ExifInfo& info, const EntryValue& value, ThumbnailRef& thumbnail);

}  // namespace rastrelle::exif
