/*
 * Reads EXIF directories recursively. Parse goes through one directory, ParseEntry locates each
 * value and hands it to ApplyTag, and FollowLink calls Parse one level deeper for sub-directories
 * and the next directory. Offsets count from the TIFF header and are compared with the data length
 * in 64 bits before a pointer is made from them.
 */
#include "exif/directory_walk.h"

#include "exif/exif_error.h"
#include "exif/exif_format.h"
#include "exif/exif_tags.h"

#include <cstdint>
#include <functional>

namespace rastrelle::exif {

namespace {

constexpr unsigned kEntryFormatAt = 2, kEntryComponentsAt = 4, kEntryValueAt = 8;

}  // namespace

bool DirectoryWalk::Parse(uint64_t offset, int depth) {
    // Also keeps offset below length_, as Visit needs for its index into the bitmap.
    if (offset + kDirectoryCountBytes > length_) return Fail(reader_, "Illegally sized directory");
    if (depth > kMaxDirectoryDepth || !Visit(offset)) return Fail(reader_, "Illegal subdirectory link");
    unsigned char* directory = base_ + offset;
    const unsigned count = static_cast<unsigned>(reader_.Get16u(directory));
    // A directory at 8 with 3 entries has its link at 8 + 2 + 36 = 46.
    const uint64_t linkOffset = offset + kDirectoryCountBytes + uint64_t{kEntrySize} * count;
    if (linkOffset > length_) return Fail(reader_, "Illegally sized directory");

    // Offset and length arrive in separate entries, so they are collected here until the directory
    // is done.
    ThumbnailRef thumbnail;
    for (unsigned i = 0; i < count; ++i) {
        if (!ParseEntry(directory + kDirectoryCountBytes + kEntrySize * i, depth, thumbnail)) return false;
    }
    // A link cut off by the end of the data ends the chain.
    if (linkOffset + kLinkBytes <= length_) {
        const int link = reader_.Get32s(base_ + linkOffset);
        if (link != 0 && !FollowLink(link, depth)) return false;
    }
    // Runs after the linked directories were read, so a usable thumbnail of this directory
    // replaces theirs.
    RecordThumbnail(thumbnail);
    return true;
}

bool DirectoryWalk::ParseEntry(unsigned char* entry, int depth, ThumbnailRef& thumbnail) {
    const int tag = reader_.Get16u(entry);
    const int format = reader_.Get16u(entry + kEntryFormatAt);
    if (format >= kFormatCount) return Fail(reader_, "Illegal format code in EXIF dir");
    const uint32_t components = reader_.Get32u(entry + kEntryComponentsAt);
    const uint64_t byteCount = uint64_t(BytesPerFormat[format]) * components;
    unsigned char* value = entry + kEntryValueAt;
    // Two shorts take 4 bytes and sit in the entry itself; one rational takes 8, so the field
    // holds an offset instead.
    if (byteCount > kInlineValueBytes) {
        const uint64_t valueOffset = reader_.Get32u(value);
        if (valueOffset + byteCount > length_) return Fail(reader_, "Illegal pointer offset value in EXIF.");
        value = base_ + valueOffset;
    }
    RaiseLastRef(value + byteCount);
    // Without a single component there is nothing to read.
    if (components == 0) return true;

    ApplyTag(reader_, info_, {tag, format, value, static_cast<uint32_t>(byteCount)}, thumbnail);
    if (IsSubdirectoryTag(tag)) return FollowLink(reader_.Get32s(value), depth);
    return true;
}

bool DirectoryWalk::FollowLink(int link, int depth) {
    if (link < 0 || static_cast<uint32_t>(link) > length_) return Fail(reader_, "Illegal subdirectory link");
    // The result is dropped on purpose: entries read so far stay valid and the walk goes on,
    // though the error text remains set.
    Parse(static_cast<uint64_t>(link), depth + 1);
    return true;
}

void DirectoryWalk::RecordThumbnail(const ThumbnailRef& thumbnail) {
    if (thumbnail.offset == 0 || thumbnail.length == 0) return;
    if (uint64_t{thumbnail.offset} + thumbnail.length > length_) return;
    // Points into the caller's data without copying, so it is valid only as long as that buffer.
    info_.pThumbnail = base_ + thumbnail.offset;
    info_.nThumbnailSize = thumbnail.length;
}

bool DirectoryWalk::Visit(uint64_t offset) {
    // Offset 19 is bit 3 of byte 2.
    uint8_t& bits = visited_[offset / 8];
    const auto bit = static_cast<uint8_t>(1u << (offset % 8));
    if (bits & bit) return false;
    bits |= bit;
    return true;
}

void DirectoryWalk::RaiseLastRef(unsigned char* end) {
    if (lastRef_ && std::less<>{}(*lastRef_, end)) *lastRef_ = end;
}

}  // namespace rastrelle::exif

bool Cexif::ProcessExifDir(unsigned char* dir, unsigned char* base, unsigned int dataLength, tag_ExifInfo* info,
                           unsigned char** lastRef) {
    using namespace rastrelle::exif;
    // A negative difference would turn into a huge unsigned offset below.
    if (std::less<>{}(dir, base)) return Fail(*this, "Illegally sized directory");
    DirectoryWalk walk(*this, base, dataLength, *info, lastRef);
    return walk.Parse(static_cast<uint64_t>(dir - base), 1);
}
