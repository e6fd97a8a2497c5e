/*
 * Finds the codec's file type for a MIME string by walking a small fixed table, where a further
 * type needs only a further row.
 */
#include "core/mime_types.h"

#include <cwchar>

namespace rastrelle {

namespace {

struct MimeType {
    const wchar_t* mime;
    kxcodec::FileType type;
};

constexpr MimeType kMimeTypes[] = {
    {L"image/bmp", kxcodec::FileType::Bmp},   {L"image/jpeg", kxcodec::FileType::Jpeg},
    {L"image/png", kxcodec::FileType::Png},   {L"image/gif", kxcodec::FileType::Gif},
    {L"image/tiff", kxcodec::FileType::Tiff}, {L"image/pdf", kxcodec::FileType::Pdf},
};

}  // namespace

// The string must not be null, as wcscmp reads it at once; ImageSaveFile tests it beforehand.
std::optional<kxcodec::FileType> FileTypeOfMime(const wchar_t* mime) {
    for (const MimeType& entry : kMimeTypes) {
        if (std::wcscmp(mime, entry.mime) == 0) return entry.type;
    }
    return std::nullopt;
}

}  // namespace rastrelle
