/*
 * Writes a file under a temporary name and renames it over the target once everything has
 * succeeded. Open resolves the target and creates the temporary beside it, Write appends, and
 * Commit closes and renames. An error in between is remembered in m_failed, which makes later
 * writes and the commit fail. A descriptor of -1 means there is nothing to clean up.
 */
#include "core/file_replacer.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastrelle {

namespace {

constexpr int kNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as fopen would
constexpr mode_t kPermissionBits = 07777;
constexpr const char* kTemporaryPrefix = ".rastrelle-";

// The file a write to path lands on: path itself when nothing is there yet, else the regular
// file it names through any symbolic links, with its permission bits. Nothing when path is
// empty, names something other than a regular file or cannot be examined.
struct Target {
    std::string path;
    std::optional<mode_t> mode;  // the permission bits of an existing file
};

std::optional<Target> ResolveTarget(const char* path) {
    if (!path || !*path) return std::nullopt;
    struct stat info;
    if (::stat(path, &info) != 0) {
        if (errno != ENOENT) return std::nullopt;
        return Target{path, std::nullopt};
    }
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    // realpath allocates the result with malloc, so it is released with free. Using the resolved
    // path makes the rename replace the file itself and leave a symbolic link to it in place.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    if (!resolved) return std::nullopt;
    return Target{resolved.get(), info.st_mode & kPermissionBits};
}

// Keeps the trailing slash: "a/b.png" gives "a/", and a bare name gives an empty string, meaning
// the current directory. Sharing the target's folder lets rename work within one file system.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string RandomSuffix() {
    uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) return {};
    // Sixteen hexadecimal digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

}  // namespace

FileReplacer::FileReplacer(const char* path) { Open(path); }

FileReplacer::~FileReplacer() { Abandon(); }

void FileReplacer::Open(const char* path) {
    const std::optional<Target> target = ResolveTarget(path);
    if (!target) return;
    m_target = target->path;
    const std::string folder = FolderOf(m_target);
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        const std::string suffix = RandomSuffix();
        if (suffix.empty()) return;
        m_temporary = folder + kTemporaryPrefix + suffix;
        // O_EXCL refuses a name that already exists, so no other file is opened or truncated; only
        // that clash is worth another random name.
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (m_fd < 0 && errno != EEXIST) return;
    }
    // Unlike the mode given to open, fchmod ignores the umask. If it fails the file stays open but
    // marked failed, so Commit or the destructor still removes it.
    if (m_fd >= 0 && target->mode && ::fchmod(m_fd, *target->mode) != 0) m_failed = true;
}

bool FileReplacer::Write(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (IsOpen() && !m_failed && size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        // A write may take only part of the data, so the loop continues from where it stopped; a
        // result of zero counts as failure, or the loop might never end.
        if (written <= 0) {
            m_failed = true;
            break;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return IsOpen() && !m_failed;
}

bool FileReplacer::Commit() {
    if (!IsOpen()) return false;
    // Closing comes before the rename because close can still report a write error. The descriptor
    // is dropped whatever the result, so the destructor will not close it again.
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (m_failed || !closed || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    return true;
}

void FileReplacer::Abandon() {
    if (!IsOpen()) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

}  // namespace rastrelle
