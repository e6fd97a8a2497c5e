// Writing a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kxcodec {

// Writes go to a new file of a private, unguessable name in the target's folder, created
// exclusively (never through a link or onto an existing file), which takes the target's name
// only when Commit succeeds; otherwise the file is removed, so no partial file is ever seen
// under the target's name and whatever was there stays as it was. As an overwrite through
// fopen would, the write follows symbolic links, keeps an existing file's permission bits and
// is refused for an existing file that the caller may not write; a new file gets 0666 less the
// umask. A link that names no file is itself replaced by the new file, never followed to create
// one elsewhere. An empty path, or something other than a regular file at path, is refused.
class FileReplacer {
public:
    explicit FileReplacer(const char* path);
    ~FileReplacer();
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    // Appends size bytes; false (and the file is abandoned at Commit) on any write error.
    bool Write(const void* data, size_t size);
    // Closes the file and gives it the target's name; false when anything failed.
    bool Commit();

private:
    void Abandon();

    int m_fd = -1;
    bool m_failed = false;
    std::string m_target;
    std::string m_temporary;
};

// The whole file from one block of memory.
bool ReplaceFileWith(const char* path, const uint8_t* bytes, size_t size);

}  // namespace kxcodec
