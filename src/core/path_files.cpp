#include <rastrelle/text.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kModeBufferSize = 10;

const unsigned int* Units(const wchar_t* text) { return reinterpret_cast<const unsigned int*>(text); }

// The whole UTF-8 form of a wide path, terminated; sized from the path itself so that no
// character is ever cut off (a cut path would name another file).
std::vector<char> Utf8Path(const wchar_t* path) {
    const int bytes = UTF32To8(nullptr, Units(path), 0);
    std::vector<char> buffer(static_cast<size_t>(bytes) + 1, 0);
    UTF32To8(buffer.data(), Units(path), bytes + 1);
    return buffer;
}

}  // namespace

extern "C" {

int UPathToAPath(const wchar_t* upath, char* apath, int size) {
    if (!upath) return 0;
    return UTF32To8(apath, Units(upath), size);
}

int APathToUPath(const char* apath, wchar_t* upath) {
    if (!apath || !upath) return 0;
    const int len = static_cast<int>(std::strlen(apath));
    auto* dst = reinterpret_cast<unsigned int*>(upath);
    const int characters = UTF8To32(nullptr, apath, len);
    const int consumed = UTF8To32(dst, apath, len);
    dst[characters] = 0;
    return consumed;
}

int KelRemoveFile(const wchar_t* path) {
    if (!path) return 0;
    return std::remove(Utf8Path(path).data()) != -1 ? 1 : 0;
}

FILE* KelOpenFile(const wchar_t* path, const wchar_t* mode) {
    if (!path || !mode) return nullptr;
    char modeBytes[kModeBufferSize] = {};
    UTF32To8(modeBytes, Units(mode), kModeBufferSize - 1);
    return std::fopen(Utf8Path(path).data(), modeBytes);
}

}  // extern "C"
