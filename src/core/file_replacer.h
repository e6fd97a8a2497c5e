// Replacing a file whole or not at all.
#pragma once

#include <cstddef>
#include <string>

namespace rastrelle {

// Writes go to a new file of a private, unguessable name in the target's folder, which takes
// the target's name only when Commit succeeds; otherwise the destructor removes it, so no
// partial file is ever seen under the target's name. The target is followed through symbolic
// links; an existing target must be a regular file (never a folder, a device or a pipe), whose
// permission bits the new file keeps.
class FileReplacer {
public:
    explicit FileReplacer(const char* path);
    ~FileReplacer();
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Appends size bytes; false (and the file is abandoned) on any write error.
    bool Write(const void* data, size_t size);
    // Closes the file and gives it the target's name; false when anything failed.
    bool Commit();

private:
    void Open(const char* path);
    void Abandon();

    int m_fd = -1;
    bool m_failed = false;
    std::string m_target;
    std::string m_temporary;
};

}  // namespace rastrelle
