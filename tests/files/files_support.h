// Helpers of the image-file tests: private folders, file bytes, image handles, outside tools.
#pragma once

#include "support/temp_folder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace files_test {

using Bytes = std::vector<uint8_t>;

using test_support::TempFolder;

// While it lives, files this process writes cannot grow past bytes: writes beyond fail (with
// the signal that would end the process ignored), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uint64_t m_soft;
    void (*m_handler)(int);
};

// Runs job in a child process as a user whose file permissions apply: this process's own user,
// or "nobody" (uid and gid 65534) when it runs as root, which may write any file. Returns the
// job's result (0 to 255), or nothing when the child could not become that user or could not
// reach folder with the right to write in it.
std::optional<int> RunAsUnprivileged(const std::string& folder, const std::function<int()>& job);
// The user and group RunAsUnprivileged runs as, to give them files.
uid_t UnprivilegedUid();
gid_t UnprivilegedGid();

// A wide path from a UTF-8 path of ASCII characters.
std::wstring Wide(const std::string& text);
// A wide string of ASCII characters as UTF-8, for messages.
std::string Narrow(const std::wstring& text);

std::optional<Bytes> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);
bool Exists(const std::string& path);

// The fixture file of that name in the test data folder.
std::string DataFile(const std::string& name);

struct HandleDeleter {
    void operator()(void* handle) const;
};
using Handle = std::unique_ptr<void, HandleDeleter>;

Handle NewImage();
// An image of that geometry whose pixel bytes count up from seed.
Handle PatternImage(int width, int height, int bitCount, uint8_t seed = 0);
// The image's pixel block, biSizeImage bytes.
Bytes PixelsOf(void* handle);

// The 4 bytes of pixel (x, y) of an image, y counted from the top.
const uint8_t* PixelFromTop(void* handle, int x, int y);
// Colour premultiplied by alpha, rounded to nearest.
uint8_t Premultiply(uint8_t colour, uint8_t alpha);

// The standard output of a shell command, or nothing when it failed.
std::optional<Bytes> RunTool(const std::string& command);
// Whether the program exists and can be run.
bool HaveTool(const std::string& program);

inline constexpr const char* kImageMagick = "/usr/bin/convert";
// The file's first image as ImageMagick decodes it: 8-bit red, green, blue, straight alpha,
// rows from the top; nothing when ImageMagick is not there or cannot read it.
std::optional<Bytes> ImageMagickRgba(const std::string& path);

}  // namespace files_test
