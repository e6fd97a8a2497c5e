// The vector forms of the resampling passes agree exactly with each other and with the scalar sum.
#include <geometry/resize_fixed_point.h>
#include <geometry/resize_pass_forms.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#if defined(KXIPP_X86_FORMS)

using namespace kxipp;

namespace {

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
        const int outputs = static_cast<int>(53 * factor);
        filters.push_back(BuildAxisFilter({factor, 0.0, true}, 0, outputs, 0, 53));
    }
    return filters;
}

constexpr int kMaxIntermediate = 255 << kIntermediateBits;

}  // namespace

TEST(ResampleForms, HorizontalPassesAgree) {
    const auto bytes = Random<uint8_t>(53 * 4, 255, 1);
    const auto words = Random<int16_t>(53 * 4, kMaxIntermediate, 2);
    for (const AxisFilter& f : Filters()) {
        std::vector<int16_t> wide(f.count * 4), wideAvx(f.count * 4);
        std::vector<uint8_t> narrow(f.count * 4), narrowAvx(f.count * 4);
        ResampleRowSse2(bytes.data(), 0, f, wide.data());
        ResampleRowSse2(words.data(), 0, f, narrow.data());
        for (int x = 0; x < f.count; ++x) {
            for (int c = 0; c < 4; ++c) {
                int32_t sum8 = kRounding<int16_t>, sum16 = kRounding<uint8_t>;
                for (int k = 0; k < f.taps; ++k) {
                    sum8 += f.WeightsOf(x)[k] * bytes[(f.start[x] + k) * 4 + c];
                    sum16 += f.WeightsOf(x)[k] * words[(f.start[x] + k) * 4 + c];
                }
                ASSERT_EQ(wide[x * 4 + c], sum8 >> kShift<int16_t>) << f.taps << " " << x;
                ASSERT_EQ(narrow[x * 4 + c], sum16 >> kShift<uint8_t>) << f.taps << " " << x;
            }
        }
        if (!HaveAvx2()) continue;
        ResampleRowAvx2(bytes.data(), 0, f, wideAvx.data());
        ResampleRowAvx2(words.data(), 0, f, narrowAvx.data());
        EXPECT_EQ(wideAvx, wide) << f.taps;
        EXPECT_EQ(narrowAvx, narrow) << f.taps;
    }
}

TEST(ResampleForms, VerticalPassesAgree) {
    for (int rowCount : {2, 4, 6, 12}) {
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
                bytePointers.push_back(byteRows[k].data());
                wordPointers.push_back(wordRows[k].data());
            }
            // Weights summing to one, the last of them 0 as a padding row has.
            std::vector<int16_t> weights(rowCount, static_cast<int16_t>((1 << kWeightBits) / (rowCount - 1)));
            weights.back() = 0;
            weights[0] += static_cast<int16_t>((1 << kWeightBits) - weights[0] * (rowCount - 1));

            std::vector<int16_t> wide(n), wideSse(n), wideAvx(n);
            std::vector<uint8_t> narrow(n), narrowSse(n), narrowAvx(n);
            BlendRowsScalar(bytePointers.data(), weights.data(), rowCount, wide.data(), 0, n);
            BlendRowsScalar(wordPointers.data(), weights.data(), rowCount, narrow.data(), 0, n);
            BlendRowsSse2(bytePointers.data(), weights.data(), rowCount, wideSse.data(), n);
            BlendRowsSse2(wordPointers.data(), weights.data(), rowCount, narrowSse.data(), n);
            EXPECT_EQ(wideSse, wide) << rowCount << " " << n;
            EXPECT_EQ(narrowSse, narrow) << rowCount << " " << n;
            if (!HaveAvx2()) continue;
            BlendRowsAvx2(bytePointers.data(), weights.data(), rowCount, wideAvx.data(), n);
            BlendRowsAvx2(wordPointers.data(), weights.data(), rowCount, narrowAvx.data(), n);
            EXPECT_EQ(wideAvx, wide) << rowCount << " " << n;
            EXPECT_EQ(narrowAvx, narrow) << rowCount << " " << n;
        }
    }
}

#endif
