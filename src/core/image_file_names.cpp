// Names of image files: the temporary BMP path and a path's extension.
#include <rastrelle/image_files.h>

#include <cstring>
#include <cwchar>

namespace {

constexpr char kBmpTempPath[] = "/tmp/Rastrelle.bmp";
static_assert(sizeof kBmpTempPath == 19, "the temporary path is 18 characters and a NUL");

}  // namespace

void CreateBmpTempPath(char* buffer) {
    if (buffer) std::memcpy(buffer, kBmpTempPath, sizeof kBmpTempPath);
}

void GetFileExtName(const wchar_t* path, wchar_t* ext) {
    if (!ext) return;
    const wchar_t* dot = path ? std::wcsrchr(path, L'.') : nullptr;
    std::wcscpy(ext, dot ? dot + 1 : L"");
}
