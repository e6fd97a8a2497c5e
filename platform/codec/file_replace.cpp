#include "file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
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
    std::optional<mode_t> mode;  // the permission bits of an existing file
};

// The file a write to path lands on: path itself when nothing is there, else the regular file
// it names through any links.
std::optional<Target> ResolveTarget(const char* path) {
    if (!path || !*path) return std::nullopt;
    struct stat st {};
    if (stat(path, &st) != 0) {
        if (errno != ENOENT) return std::nullopt;
        return Target{path, std::nullopt};
    }
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path, nullptr), &std::free);
    if (!resolved) return std::nullopt;
    // Renaming over the file needs only the folder's permission; a plain write would need the
    // file's, judged for the effective user as an open would judge it.
    if (faccessat(AT_FDCWD, resolved.get(), W_OK, AT_EACCESS) != 0) return std::nullopt;
    return Target{resolved.get(), st.st_mode & kPermissionBits};
}

// The folder part of path with its slash; empty (the current folder) for a bare name.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A hidden name in folder with 16 random hexadecimal digits, short enough for any file system.
bool RandomSibling(const std::string& folder, std::string& name) {
    uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != sizeof random) return false;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".kxcodec-%016llx", static_cast<unsigned long long>(random));
    name = folder + suffix;
    return true;
}

int CreatePrivateSibling(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        if (!RandomSibling(folder, name)) return -1;
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

FileReplacer::FileReplacer(const char* path) {
    const std::optional<Target> target = ResolveTarget(path);
    if (!target) return;
    m_target = target->path;
    m_fd = CreatePrivateSibling(FolderOf(m_target), m_temporary);
    if (m_fd >= 0 && target->mode && fchmod(m_fd, *target->mode) != 0) m_failed = true;
}

FileReplacer::~FileReplacer() { Abandon(); }

bool FileReplacer::Write(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (m_fd >= 0 && !m_failed && size > 0) {
        const ssize_t n = write(m_fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_failed = true;
            break;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return m_fd >= 0 && !m_failed;
}

bool FileReplacer::Commit() {
    if (m_fd < 0) return false;
    const bool closed = close(m_fd) == 0;  // a close can report a failed write
    m_fd = -1;
    if (!m_failed && closed && rename(m_temporary.c_str(), m_target.c_str()) == 0) return true;
    unlink(m_temporary.c_str());
    return false;
}

void FileReplacer::Abandon() {
    if (m_fd < 0) return;
    close(m_fd);
    m_fd = -1;
    unlink(m_temporary.c_str());
}

bool ReplaceFileWith(const char* path, const uint8_t* bytes, size_t size) {
    FileReplacer file(path);
    return file.Write(bytes, size) && file.Commit();
}

}  // namespace kxcodec
