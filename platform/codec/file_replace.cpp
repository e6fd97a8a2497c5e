#include "file_replace.h"

#include "unique_fd.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <unistd.h>

namespace kxcodec {
namespace {

constexpr int kNameAttempts = 64;
constexpr mode_t kNewFileMode = 0666;  // the umask applies, as for any newly created file

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash + 1);
}

// A hidden name in folder with 16 random hexadecimal digits, short enough for any file system.
bool RandomSibling(const std::string& folder, std::string& name) {
    uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return false;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".kxcodec-%016llx", static_cast<unsigned long long>(random));
    name = folder == "." ? std::string(suffix) : folder + suffix;
    return true;
}

// Creates the file exclusively (never through a link or onto an existing file).
int CreatePrivateSibling(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!RandomSibling(folder, name)) return -1;
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceFileWith(const char* path, const uint8_t* bytes, size_t size) {
    const std::string target(path);
    std::string temporary;
    UniqueFd fd(CreatePrivateSibling(FolderOf(target), temporary));
    if (!fd) return false;
    const bool written = WriteAll(fd.get(), bytes, size) && fd.Close();
    if (written && rename(temporary.c_str(), target.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace kxcodec
