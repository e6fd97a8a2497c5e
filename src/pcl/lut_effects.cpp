/*
 * Maps the blue, green and red bytes of each pixel through one 256-entry table, with brightness,
 * contrast and gamma differing only in how they fill it. OnEnterProcess has to run first, since it
 * calls the effect's InitLUTtable; the pixels then go through either ProcessPixel, one at a time,
 * or RowPath's Run, a run at a time. Both paths read the same m_LUT and channel flags and give the
 * same bytes, so a change to one needs the same change in the other.
 */
#include <rastrelle/pcl_color_effects.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_path.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace rastrelle;

namespace {

inline constexpr int kEntries = 256;
// 256 x 100, the smallest product of a level and a percent whose hundredth no longer fits a byte.
inline constexpr int64_t kFullBrightness = 25600;

// Negative percents act as 0, which makes brightness all black and contrast all kMidGrey.
int NotBelowZero(int percent) { return percent > 0 ? percent : 0; }

// A byte through each colour channel's table.
struct ChannelTables {
    uint8_t blue[kEntries];
    uint8_t green[kEntries];
    uint8_t red[kEntries];

    void Map(uint8_t* pixel) const {
        pixel[kBlue] = blue[pixel[kBlue]];
        pixel[kGreen] = green[pixel[kGreen]];
        pixel[kRed] = red[pixel[kRed]];
    }
};

// A 32-bit pixel as one word, alpha, the high byte, kept.
void MapWords(const ChannelTables& tables, uint8_t* first, size_t count) {
    for (size_t i = 0; i < count; ++i, first += 4) {
        // Copying through a local word avoids any alignment or aliasing demand on the pixel
        // pointer. Blue is the low byte, as on a little-endian machine.
        uint32_t word;
        std::memcpy(&word, first, 4);
        word = (word & 0xff000000u) | tables.blue[word & 0xff] | uint32_t{tables.green[(word >> 8) & 0xff]} << 8 |
               uint32_t{tables.red[(word >> 16) & 0xff]} << 16;
        std::memcpy(first, &word, 4);
    }
}

}  // namespace

namespace rastrelle {

// The three effects map a run in one way, from the table their OnEnterProcess filled.
template <>
struct RowPath<FCPixelLUTRoutine> {
    // The low byte of each entry for a mapped channel, the byte itself for the others.
    static ChannelTables TablesOf(const FCPixelLUTRoutine& effect) {
        // Identity entries for the unselected channels let the pixel loops map all three without
        // testing flags.
        ChannelTables tables;
        for (int i = 0; i < kEntries; ++i) {
            const auto entry = static_cast<uint8_t>(effect.m_LUT[i]);
            tables.blue[i] = effect.m_bBlue ? entry : static_cast<uint8_t>(i);
            tables.green[i] = effect.m_bGreen ? entry : static_cast<uint8_t>(i);
            tables.red[i] = effect.m_bRed ? entry : static_cast<uint8_t>(i);
        }
        return tables;
    }

    static void Run(const FCPixelLUTRoutine& effect, const PixelRun& run) {
        // Built once per run from the table as it stands, so m_LUT must be filled by now.
        const ChannelTables tables = TablesOf(effect);
        if (run.Step() == 4)
            return run.ForEachSpan([&](uint8_t* first, size_t count) { MapWords(tables, first, count); });
        run.ForEachPixel([&](int, int, uint8_t* pixel) { tables.Map(pixel); });
    }
};

template <>
struct RowPath<FCPixelBrightness> : RowPath<FCPixelLUTRoutine> {};

template <>
struct RowPath<FCPixelContrast> : RowPath<FCPixelLUTRoutine> {};

template <>
struct RowPath<FCPixelGamma> : RowPath<FCPixelLUTRoutine> {};

// constinit has the hooks set at compile time, so they are ready before any dynamic
// initialisation.
constinit const RowHooks kBrightnessRows = HooksFor<FCPixelBrightness>();
constinit const RowHooks kContrastRows = HooksFor<FCPixelContrast>();
constinit const RowHooks kGammaRows = HooksFor<FCPixelGamma>();

}  // namespace rastrelle

FCPixelLUTRoutine::FCPixelLUTRoutine(IMAGE_CHANNEL nChannel)
    : m_LUT{}, m_bRed(nChannel & CHANNEL_RED), m_bGreen(nChannel & CHANNEL_GREEN), m_bBlue(nChannel & CHANNEL_BLUE) {}

FCPixelLUTRoutine::~FCPixelLUTRoutine() = default;

// Filled here and not in the constructor, because the table depends on members of the derived
// class, which are not yet set while the base is constructed.
void FCPixelLUTRoutine::OnEnterProcess(FCObjImage*, tagRECT&) { InitLUTtable(); }

void FCPixelLUTRoutine::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    if (m_bBlue) pixel[kBlue] = static_cast<uint8_t>(m_LUT[pixel[kBlue]]);
    if (m_bGreen) pixel[kGreen] = static_cast<uint8_t>(m_LUT[pixel[kGreen]]);
    if (m_bRed) pixel[kRed] = static_cast<uint8_t>(m_LUT[pixel[kRed]]);
}

FCPixelBrightness::FCPixelBrightness(int nPercent, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel), m_nPercent(NotBelowZero(nPercent)) {}

FCPixelBrightness::~FCPixelBrightness() = default;

// Products in 64 bits: any percent gives a table.
void FCPixelBrightness::InitLUTtable() {
    for (int i = 0; i < kEntries; ++i) {
        const int64_t p = int64_t{i} * m_nPercent;
        // At 150 percent, level 100 gives 15000 / 100 = 150, while level 171 gives 25650 and so
        // 255.
        m_LUT[i] = p >= kFullBrightness ? 255 : static_cast<int>(p / 100);
    }
}

FCPixelContrast::FCPixelContrast(int nPercent, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel), m_nPercent(NotBelowZero(nPercent)) {}

FCPixelContrast::~FCPixelContrast() = default;

void FCPixelContrast::InitLUTtable() {
    // Scales each level's distance from kMidGrey. The division truncates towards zero, so both
    // sides shrink alike: at 50 percent, distances of 3 and -3 become 1 and -1.
    for (int i = 0; i < kEntries; ++i) m_LUT[i] = ClampByte(kMidGrey + (int64_t{i - kMidGrey} * m_nPercent) / 100);
}

// A gamma of 0 or less, or not a number, counts as 0: the exponent and the scale are then
// infinite and every entry 0.
FCPixelGamma::FCPixelGamma(double fGamma, IMAGE_CHANNEL nChannel)
    : FCPixelLUTRoutine(nChannel),
      m_fExponent(1.0 / (fGamma > 0.0 ? fGamma : 0.0)),
      m_fScale(std::pow(255.0, m_fExponent) / 255.0) {}

FCPixelGamma::~FCPixelGamma() = default;

void FCPixelGamma::InitLUTtable() {
    // Each entry is 255 * (level / 255) ^ exponent, cut to a whole number. For a gamma of 2, level
    // 64 gives 8 / (15.97 / 255), about 127.7, so 127.
    double level = 0.0;
    for (int i = 0; i < kEntries; ++i, level += 1.0)
        m_LUT[i] = ClampByte(TruncToInt(std::pow(level, m_fExponent) / m_fScale));
}
