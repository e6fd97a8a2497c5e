// The resampling passes give the plain fixed-point sums at every level.
#include "support/isa_levels.h"

#include <geometry/resize_fixed_point.h>
#include <geometry/resize_passes.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace kxipp;
using test_support::ForScalarAndActiveIsa;
using test_support::IsaName;

namespace {

// Values are drawn as int because the standard distribution is not defined for 8-bit types, then
// cast, so max must fit T. The fixed seed repeats the same data on each run.
template <typename T>
std::vector<T> Random(std::size_t n, int max, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(0, max);
    std::vector<T> v(n);
    for (T& x : v) x = static_cast<T>(dist(gen));
    return v;
}

// Filters over a 53-pixel source for reductions and enlargements, odd and even tap counts.
std::vector<AxisFilter> Filters() {
    std::vector<AxisFilter> filters;
    for (double factor : {0.2, 1.0 / 3, 0.45, 1.0, 1.7, 3.0}) {
        // Truncated to whole pixels: 0.2 gives 10 outputs, 1.7 gives 90 and 3.0 gives 159.
        const int outputs = static_cast<int>(53 * factor);
        filters.push_back(BuildAxisFilter({factor, 0.0, true}, 0, outputs, 0, 53));
    }
    return filters;
}

// The largest 16-bit sample fed to the narrowing passes: a byte of 255 carrying the intermediate
// fraction bits. It has to fit int16_t, which Random casts to.
constexpr int kMaxIntermediate = 255 << kIntermediateBits;

}  // namespace

TEST(ResizeForms, HorizontalPassesGiveTheSums) {
    const auto bytes = Random<uint8_t>(53 * 4, 255, 1);
    const auto words = Random<int16_t>(53 * 4, kMaxIntermediate, 2);
    for (const AxisFilter& f : Filters()) {
        std::vector<int16_t> wideSums(f.count * 4);
        std::vector<uint8_t> narrowSums(f.count * 4);
        for (int x = 0; x < f.count; ++x) {
            for (int c = 0; c < 4; ++c) {
                // The constants are chosen by the output type, so the sum over bytes uses those of
                // int16_t and the sum over words those of uint8_t. Rounding is added once per sum;
                // a form that rounded at each tap could differ.
                int32_t sum8 = kRounding<int16_t>, sum16 = kRounding<uint8_t>;
                for (int k = 0; k < f.taps; ++k) {
                    // Channels are interleaved: start 10, tap 2, channel 1 reads element 49. The
                    // source holds exactly 53 x 4 = 212 values without padding, so start plus taps
                    // must not pass 53.
                    sum8 += f.WeightsOf(x)[k] * bytes[(f.start[x] + k) * 4 + c];
                    sum16 += f.WeightsOf(x)[k] * words[(f.start[x] + k) * 4 + c];
                }
                // The casts do not clamp, so the filters' weights must keep the shifted sums
                // within the output type.
                wideSums[x * 4 + c] = static_cast<int16_t>(sum8 >> kShift<int16_t>);
                narrowSums[x * 4 + c] = static_cast<uint8_t>(sum16 >> kShift<uint8_t>);
            }
        }
        ForScalarAndActiveIsa([&](Isa isa) {
            std::vector<int16_t> wide(f.count * 4);
            std::vector<uint8_t> narrow(f.count * 4);
            // The passes are picked inside the callback because the call takes no level; picked
            // once outside, the same set would serve each level.
            PickResizePasses().widenRow(bytes.data(), 0, f, wide.data());
            PickResizePasses().narrowRow(words.data(), 0, f, narrow.data());
            EXPECT_EQ(wide, wideSums) << IsaName(isa) << " taps " << f.taps;
            EXPECT_EQ(narrow, narrowSums) << IsaName(isa) << " taps " << f.taps;
        });
    }
}

TEST(ResizeForms, VerticalPassesGiveTheSums) {
    for (int rowCount : {2, 4, 6, 12}) {
        // n counts values, not pixels: 16 and 4 are short rows, while 37 is not even a whole
        // number of four-channel pixels and makes a form handle its tail.
        for (int n : {16, 37, 100, 4}) {
            std::vector<std::vector<uint8_t>> byteRows;
            std::vector<std::vector<int16_t>> wordRows;
            std::vector<const uint8_t*> bytePointers;
            std::vector<const int16_t*> wordPointers;
            for (int k = 0; k < rowCount; ++k) {
                byteRows.push_back(Random<uint8_t>(n, 255, 10 + k));
                wordRows.push_back(Random<int16_t>(n, kMaxIntermediate, 20 + k));
            }
            for (int k = 0; k < rowCount; ++k) {
                // The blends take an array of row pointers, so each row has its own storage, which
                // must outlive the calls below.
                bytePointers.push_back(byteRows[k].data());
                wordPointers.push_back(wordRows[k].data());
            }
            // Weights summing to one, the last of them 0 as a padding row has.
            std::vector<int16_t> weights(rowCount, static_cast<int16_t>((1 << kWeightBits) / (rowCount - 1)));
            weights.back() = 0;
            // Gives the first row what the division dropped. If one were 1024, four rows would get
            // 341 on each of three live rows, and the first would become 342. With two rows the
            // first carries the whole of one, which must therefore fit int16_t.
            weights[0] += static_cast<int16_t>((1 << kWeightBits) - weights[0] * (rowCount - 1));

            std::vector<int16_t> wideSums(n);
            std::vector<uint8_t> narrowSums(n);
            // Unlike the horizontal test, which works its sums out itself, this takes them from
            // the scalar blend over values 0 to n, so a change to that function's arithmetic moves
            // the expected values too.
            BlendRowsScalar(bytePointers.data(), weights.data(), rowCount, wideSums.data(), 0, n);
            BlendRowsScalar(wordPointers.data(), weights.data(), rowCount, narrowSums.data(), 0, n);
            ForScalarAndActiveIsa([&](Isa isa) {
                std::vector<int16_t> wide(n);
                std::vector<uint8_t> narrow(n);
                PickResizePasses().widenBlend(bytePointers.data(), weights.data(), rowCount, wide.data(), n);
                PickResizePasses().narrowBlend(wordPointers.data(), weights.data(), rowCount, narrow.data(), n);
                EXPECT_EQ(wide, wideSums) << IsaName(isa) << " rows " << rowCount << " n " << n;
                EXPECT_EQ(narrow, narrowSums) << IsaName(isa) << " rows " << rowCount << " n " << n;
            });
        }
    }
}
