// The host's entry point: the EXIF record of a JPEG photo and its thumbnail as an image.
#include <rastrelle/exif.h>

#include <rastrelle/dib_image.h>
#include <rastrelle/handles.h>

#include "core/decoded_to_image.h"
#include "core/path_encode.h"
#include "regular_file.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The photo as a stream, under the path rule of the image-file functions; anything but a
// regular file is refused, a FIFO without waiting for a writer.
FILE* OpenPhoto(const wchar_t* path) {
    char utf8[rastrelle::kPathBufferSize];
    if (!rastrelle::EncodePathUTF8(path, utf8)) return nullptr;
    const int fd = kxcodec::OpenRegularFile(utf8);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

// Parses the photo into record, with reader keeping the segments the thumbnail lies in.
bool ReadPhoto(const wchar_t* path, tag_ExifInfo& record, Cexif& reader) {
    FILE* file = OpenPhoto(path);
    if (!file) return false;
    reader.DecodeExif(file);
    std::fclose(file);
    return record.bIsExif;
}

// The thumbnail is decoded straight from the kept segment: no file ever holds it.
void HandOverThumbnail(const tag_ExifInfo& record, void** thumbnail) {
    if (record.nThumbnailSize == 0) {
        DIDestroy(*thumbnail);
        *thumbnail = nullptr;
        return;
    }
    if (!*thumbnail) *thumbnail = DICreate();
    rastrelle::LoadImageMemory(record.pThumbnail, record.nThumbnailSize, *static_cast<DibImage*>(*thumbnail));
}

}  // namespace

extern "C" int GetExifInfo(const wchar_t* path, void* info, void** thumbnail) {
    if (!path) return 0;
    // Nothing may unwind into a C caller.
    try {
        tag_ExifInfo record;
        std::memset(&record, 0, sizeof record);
        Cexif reader(&record);
        if (!ReadPhoto(path, record, reader)) return 0;
        if (info) std::memcpy(info, &record, EXIF_HOST_INFO_SIZE);
        if (thumbnail) HandOverThumbnail(record, thumbnail);
        return 1;
    } catch (...) {
        return 0;
    }
}
