// The walk over the image file directories of one EXIF block.
#pragma once

#include <rastrelle/exif.h>

#include "exif/tag_actions.h"

#include <cstdint>
#include <memory>

namespace rastrelle::exif {

// Directory links can point back at a directory already read or nest without end: each
// directory is read at most once, and no deeper than this.
inline constexpr int kMaxDirectoryDepth = 8;

class DirectoryWalk {
public:
    // base is the TIFF header, followed by length bytes of data.
    DirectoryWalk(Cexif& reader, unsigned char* base, uint32_t length, tag_ExifInfo& info, unsigned char** lastRef)
        : reader_(reader),
          base_(base),
          length_(length),
          info_(info),
          lastRef_(lastRef),
          visited_(std::make_unique<uint8_t[]>(length / 8 + 1)) {}

    // The directory at offset from base; depth 1 is the first directory of the walk.
    bool Parse(uint64_t offset, int depth);

private:
    bool ParseEntry(unsigned char* entry, int depth, ThumbnailRef& thumbnail);
    // A sub-directory or next-directory link: a link outside the data fails the linking
    // directory, a failure inside the linked one ends only that one.
    bool FollowLink(int link, int depth);
    void RecordThumbnail(const ThumbnailRef& thumbnail);
    void RaiseLastRef(unsigned char* end);
    // Marks a directory offset (below the data length) as read; false if it already was.
    bool Visit(uint64_t offset);

    Cexif& reader_;
    unsigned char* base_;
    uint32_t length_;
    tag_ExifInfo& info_;
    unsigned char** lastRef_;
    std::unique_ptr<uint8_t[]> visited_;  // one bit per offset of the data
};

}  // namespace rastrelle::exif
