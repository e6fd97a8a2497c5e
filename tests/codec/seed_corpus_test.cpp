// The fuzzer's seed files, written by ImageMagick or built byte by byte: each is a valid file of
// its format, so each must decode.
#include "codec_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SeedCorpus, EverySeedDecodes) {
    const std::filesystem::path corpus = std::filesystem::path(RASTRELLE_TEST_DATA) / "../../fuzz/corpus/codec_fuzz";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        kxcodec::DecodedImage image;
        EXPECT_TRUE(kxcodec::DecodeFile(entry.path().c_str(), image)) << entry.path().filename();
        EXPECT_GT(image.width, 0);
        ++seeds;
    }
    EXPECT_GT(seeds, 20);
}

// Cut in half, none of them decodes; the animated GIF is left out, since its first frame may
// be whole in the first half and only the first frame is read.
TEST(SeedCorpus, EverySeedCutInHalfIsRefused) {
    const std::filesystem::path corpus = std::filesystem::path(RASTRELLE_TEST_DATA) / "../../fuzz/corpus/codec_fuzz";
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().filename() == "anim.gif") continue;
        const std::vector<uint8_t> file = codec_test::ReadFile(entry.path());
        kxcodec::DecodedImage image;
        EXPECT_FALSE(kxcodec::DecodeMemory(file.data(), file.size() / 2, image)) << entry.path().filename();
        EXPECT_EQ(image.pixels, nullptr);
    }
}

}  // namespace
