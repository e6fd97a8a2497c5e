// A private temporary folder for tests that write files.
#pragma once

#include <string>
#include <vector>

namespace test_support {

// A folder of its own in the temporary folder the library itself would use (TMPDIR, else
// /tmp), made with mkdtemp (so no other user can have placed anything in it) and removed with
// everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::string m_path;
};

}  // namespace test_support
