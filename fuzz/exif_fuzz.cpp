// The EXIF reader over arbitrary bytes: once as a whole file through the marker walk, once as
// the payload of an APP1 segment straight into the EXIF block and directory parser, and any
// thumbnail found handed to the image the way the entry point does it.
#include <rastrelle/exif.h>

#include <rastrelle/dib_image.h>

#include "core/decoded_to_image.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kMaxSegmentPayload = 65533;

void HandOver(const tag_ExifInfo& info) {
    if (info.nThumbnailSize == 0) return;
    DibImage image;
    rastrelle::LoadImageMemory(info.pThumbnail, info.nThumbnailSize, image);
}

void WalkFile(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file) return;
    tag_ExifInfo info;
    std::memset(&info, 0, sizeof info);
    Cexif reader(&info);
    reader.DecodeExif(file);
    std::fclose(file);
    HandOver(info);
}

void ParseBlock(const uint8_t* data, size_t size) {
    if (size > kMaxSegmentPayload) return;
    // Exactly the payload's bytes, so that any read past them is caught.
    std::vector<uint8_t> payload(data, data + size);
    Cexif reader(nullptr);
    reader.process_EXIF(payload.data(), static_cast<unsigned>(size + 2));
    HandOver(*reader.m_pExifInfo);
}

}  // namespace

// The reader's two standard-output lines would flood the fuzzing log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return std::freopen("/dev/null", "w", stdout) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    WalkFile(data, size);
    ParseBlock(data, size);
    return 0;
}
