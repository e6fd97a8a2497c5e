// The temporary folder follows TMPDIR, for the library and for the tests' own folders alike.
#include "core/temporary_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets TMPDIR (or unsets it, for nothing) while it lives.
class TmpdirAs {
public:
    explicit TmpdirAs(const std::optional<std::string>& value) {
        // The value is copied because a later setenv or unsetenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        if (value) {
            setenv("TMPDIR", value->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    ~TmpdirAs() {
        // An empty old_ means TMPDIR was unset, which is restored as unset and not as an empty
        // string.
        if (old_) {
            setenv("TMPDIR", old_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    TmpdirAs(const TmpdirAs&) = delete;
    TmpdirAs& operator=(const TmpdirAs&) = delete;

private:
    std::optional<std::string> old_;
};

TEST(TemporaryFolder, TmpdirWhenSetAndNotEmpty) {
    const struct {
        std::optional<std::string> tmpdir;
        std::string folder;
    } cases[] = {{std::nullopt, "/tmp"}, {"", "/tmp"}, {"/var/cache/x", "/var/cache/x"}};
    for (const auto& c : cases) {
        // Destroyed at the end of each round, so every case starts from the original environment.
        const TmpdirAs tmpdir(c.tmpdir);
        EXPECT_EQ(rastrelle::TemporaryFolder(), c.folder) << c.tmpdir.value_or("(unset)");
    }
}

TEST(TemporaryFolder, TestFoldersAreMadeThere) {
    // Destruction runs backwards: inner goes first, then TMPDIR is restored, then outer goes, so
    // inner's parent outlives it.
    const test_support::TempFolder outer;
    const TmpdirAs tmpdir(outer.Path());
    const test_support::TempFolder inner;
    ASSERT_FALSE(inner.Path().empty());
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(inner.Path().rfind(outer.Path() + "/", 0), 0u) << inner.Path();
    EXPECT_EQ(outer.Entries().size(), 1u);
}

}  // namespace
