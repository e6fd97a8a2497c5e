// The temporary BMP path and a path's extension.
#include "files/files_support.h"

#include <rastrelle/image_files.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ImageFileNames, BmpTempPathIsNineteenBytes) {
    char buffer[32];
    // The filler makes a write past the path visible. The 19 bytes are 18 characters and the
    // terminator.
    std::memset(buffer, 'x', sizeof buffer);
    CreateBmpTempPath(buffer);
    EXPECT_EQ(std::memcmp(buffer, "/tmp/Rastrelle.bmp", 19), 0);
    EXPECT_EQ(buffer[19], 'x');
}

TEST(ImageFileNames, ExtensionAfterTheLastDotOfTheWholePath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* ext;
    };
    // The folder's dot in "/a.b/c" counts, so the result is "b/c". No dot, or one at the end,
    // gives an empty string.
    const Case cases[] = {
        {L"/a/b.tar.gz", L"gz"}, {L"/a.b/c", L"b/c"}, {L"/a/b", L""},  {L"photo.JPG", L"JPG"},
        {L"/a/b.", L""},         {L".profile", L"profile"}, {L"", L""}, {L"/x/\u00e9t\u00e9.\U0001F600", L"\U0001F600"},
    };
    for (const Case& c : cases) {
        wchar_t ext[32];
        // Prefilled so that an untouched buffer cannot pass for an empty extension.
        std::wmemset(ext, L'?', 32);
        GetFileExtName(c.path, ext);
        EXPECT_EQ(std::wstring(ext), c.ext) << files_test::Narrow(c.path);
    }
}
