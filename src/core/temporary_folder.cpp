// The system's temporary folder as the environment names it.
#include "core/temporary_folder.h"

#include <cstdlib>

namespace rastrelle {

namespace {

constexpr char kDefaultFolder[] = "/tmp";

}  // namespace

std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : kDefaultFolder;
}

}  // namespace rastrelle
