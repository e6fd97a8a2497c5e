// The emboss's vector forms against its one-pixel form, over every difference of colour sums,
// levels that saturate and levels that do not, and runs of every length around the vectors'.
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/emboss_rows.h"
#include "row_path_check.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace {

// A row whose neighbouring pixels differ in colour sum by every value from -765 to 765, then
// random pixels; count + 1 pixels, the last only read.
std::vector<uint8_t> ReliefRow(std::mt19937& random) {
    std::vector<uint8_t> row;
    const auto push = [&](int sum) {
        const int b = std::min(sum, 255), g = std::min(sum - b, 255), r = sum - b - g;
        row.insert(row.end(), {uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(random())});
    };
    for (int d = -765; d <= 765; ++d) {
        push(d < 0 ? 0 : d);
        push(d < 0 ? -d : 0);
    }
    for (int i = 0; i < 4 * 300; ++i) row.push_back(uint8_t(random()));
    return row;
}

TEST(EmbossRows, EveryFormGivesTheOnePixelForm) {
    std::mt19937 random(5);
    const std::vector<uint8_t> source = ReliefRow(random);
    const int longest = int(source.size() / 4) - 1;
    const rastrelle::EmbossRowForm form = rastrelle::PickEmbossRow();
    for (int embossLevel : {INT_MIN, -1000, -129, -128, -127, -3, -1, 0, 1, 2, 3, 100, 127, 128, 129, 5000, INT_MAX})
        for (int count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, longest}) {
            SCOPED_TRACE(testing::Message() << "level " << embossLevel << " count " << count);
            std::vector<uint8_t> want = source, got = source;
            rastrelle::emboss_rows::Scalar(want.data(), count, embossLevel);
            form(got.data(), count, embossLevel);
            ASSERT_EQ(got, want);
        }
}

// Every form gives the pixel the relief of the one-pixel rule, row pixel by row pixel.
TEST(EmbossRows, TheOnePixelFormIsTheRelief) {
    const std::vector<uint8_t> row = {10, 20, 30, 7, 0, 0, 0, 9, 255, 255, 255, 1, 1, 1, 1, 2};
    std::vector<uint8_t> out = row;
    rastrelle::emboss_rows::Scalar(out.data(), 3, 2);
    // (60 - 0) / 3 * 2 + 128 = 168; (0 - 765) / 3 * 2 + 128 < 0; (765 - 3) / 3 * 2 + 128 > 255.
    EXPECT_EQ(out, (std::vector<uint8_t>{168, 168, 168, 7, 0, 0, 0, 9, 255, 255, 255, 1, 1, 1, 1, 2}));
}

// Through the driver: the row form against the pixel-by-pixel one, with levels that keep the
// relief, that saturate it, and that overflow 32 bits.
TEST(EmbossRows, RowFormMatchesPixels) {
    for (int level : {1, 3, -2, 200, INT_MAX}) {
        SCOPED_TRACE(level);
        pcltest::ExpectRowFormMatchesPixels<FCPixelEmboss>({24, 32}, level);
    }
}

}  // namespace
