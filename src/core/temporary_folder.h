// Where the library makes its temporary files.
#pragma once

#include <string>

namespace rastrelle {

// The folder named by TMPDIR when it is set and not empty, else /tmp.
std::string TemporaryFolder();

}  // namespace rastrelle
