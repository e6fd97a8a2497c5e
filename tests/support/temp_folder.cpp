/*
 * Makes a uniquely named folder for the life of the object and deletes it with its contents
 * afterwards; an empty path marks a failed creation.
 */
#include "support/temp_folder.h"

#include "core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace test_support {

TempFolder::TempFolder() {
    std::string pattern = rastrelle::TemporaryFolder() + "/rastrelle-test-XXXXXX";
    // mkdtemp writes the final name over the X characters in pattern itself.
    if (::mkdtemp(pattern.data())) m_path = pattern;
    EXPECT_FALSE(m_path.empty()) << "no private folder";
}

TempFolder::~TempFolder() {
    // The error_code overload reports failure without throwing out of the destructor.
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace test_support
