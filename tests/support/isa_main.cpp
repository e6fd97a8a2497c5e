// The test programs' main: --isa=scalar|sse2|avx2 holds all vector code to that level.
#include "support/isa_levels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace test_support {

const char* IsaName(kxipp::Isa isa) {
    switch (isa) {
        case kxipp::Isa::Scalar:
            return "scalar";
        case kxipp::Isa::Sse2:
            return "sse2";
        case kxipp::Isa::Avx2:
            // No default case, so a compiler can warn when a level is added without a name.
            return "avx2";
    }
    return "?";
}

std::optional<kxipp::Isa> ParseIsa(std::string_view name) {
    // Compares with IsaName's own text, so both directions share one spelling; the match is exact
    // and case-sensitive.
    for (const kxipp::Isa isa : {kxipp::Isa::Scalar, kxipp::Isa::Sse2, kxipp::Isa::Avx2}) {
        if (name == IsaName(isa)) return isa;
    }
    return std::nullopt;
}

}  // namespace test_support

int main(int argc, char** argv) {
    // Must come before the loop: it removes the GoogleTest flags from argv and lowers argc, and
    // whatever is left has to be an --isa= argument.
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view kIsaFlag = "--isa=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto isa = arg.starts_with(kIsaFlag) ? test_support::ParseIsa(arg.substr(kIsaFlag.size()))
                                                   : std::nullopt;
        if (!isa) {
            std::fprintf(stderr, "unknown argument %s (expected --isa=scalar|sse2|avx2)\n", argv[i]);
            // Stops before any test runs, so a mistyped level cannot pass as a run at another one.
            return 2;
        }
        kxipp::CapIsa(*isa);
    }
    return RUN_ALL_TESTS();
}
