#include "file_replace.h"

#include "unique_fd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kxcodec {
namespace {

constexpr int kNameAttempts = 64;
constexpr mode_t kNewFileMode = 0666;  // the umask applies, as for any newly created file
constexpr mode_t kPermissionBits = 07777;

struct Target {
    std::string path;
    bool exists = false;
    mode_t mode = 0;
};

// The file a write to path lands on: path itself when nothing is there, else the regular file
// it names through any links.
bool ResolveTarget(const char* path, Target& target) {
    struct stat st {};
    if (stat(path, &st) != 0) {
        target.path = path;
        return errno == ENOENT;
    }
    if (!S_ISREG(st.st_mode)) return false;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    if (!resolved) return false;
    target = Target{resolved.get(), true, st.st_mode & kPermissionBits};
    return true;
}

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
    Target target;
    if (!ResolveTarget(path, target)) return false;
    std::string temporary;
    UniqueFd fd(CreatePrivateSibling(FolderOf(target.path), temporary));
    if (!fd) return false;
    const bool kept = !target.exists || fchmod(fd.get(), target.mode) == 0;
    const bool written = kept && WriteAll(fd.get(), bytes, size) && fd.Close();
    if (written && rename(temporary.c_str(), target.path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace kxcodec
