// The MIME table: whole strings, exact and case-sensitive.
#include "core/mime_types.h"
#include "files/files_support.h"

#include <gtest/gtest.h>

using kxcodec::FileType;

TEST(MimeTypes, ExactWholeStringsOnly) {
    struct Case {
        const wchar_t* mime;
        std::optional<FileType> type;
    };
    // Each near miss breaks one habit of loose matching: folding case, accepting an alias,
    // trimming a space at either end, or matching a prefix.
    const Case cases[] = {
        {L"image/bmp", FileType::Bmp},   {L"image/jpeg", FileType::Jpeg}, {L"image/png", FileType::Png},
        {L"image/gif", FileType::Gif},   {L"image/tiff", FileType::Tiff}, {L"image/pdf", FileType::Pdf},
        {L"image/JPEG", std::nullopt},   {L"Image/png", std::nullopt},    {L"image/jpg", std::nullopt},
        {L"image/tif", std::nullopt},    {L"image/png ", std::nullopt},   {L" image/png", std::nullopt},
        {L"image/pngx", std::nullopt},   {L"image/", std::nullopt},       {L"", std::nullopt},
        {L"application/pdf", std::nullopt},
    };
    // The expected side is an optional, so one comparison covers both whether a type was found and
    // which one it was.
    for (const Case& c : cases) EXPECT_EQ(rastrelle::FileTypeOfMime(c.mime), c.type) << files_test::Narrow(c.mime);
}
