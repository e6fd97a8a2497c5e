/*
 * Reduces a picture to palette indices by one of two routes: its own colours when they are few
 * enough, otherwise a histogram that is cut into boxes. On the second route pixels are counted
 * into cells, boxes are ranges over that one cell vector, each box yields a palette entry, and a
 * table from cell number to entry turns pixels into indices. Splitting reorders cells only inside
 * the box being split, so the ranges of the other boxes stay valid. Palette entries are computed
 * after the last split, when the ranges are final.
 */
#include "median_cut.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace kxcodec {
namespace {

constexpr int kCellBits = 5;
constexpr int kCellShift = 8 - kCellBits;
// 15 bits name a cell, so 32768 of them cover the colour cube.
constexpr int kCellCount = 1 << (3 * kCellBits);
constexpr int kChannels = 3;

// Channel 0 is red, 1 green and 2 blue. The mask also drops the kLeftOut bit, which sits just
// above red.
int Channel(uint32_t rgb, int channel) { return static_cast<int>(rgb >> (16 - 8 * channel)) & 0xFF; }

// Packs the top five bits of each channel, red highest: 0xFF8040 gives 31, 16 and 8, hence 31 *
// 1024 + 16 * 32 + 8 = 32264.
int CellOf(uint32_t rgb) {
    int cell = 0;
    for (int c = 0; c < kChannels; ++c) cell = cell << kCellBits | Channel(rgb, c) >> kCellShift;
    return cell;
}

PaletteColour ColourOf(uint32_t rgb) {
    return {static_cast<uint8_t>(Channel(rgb, 0)), static_cast<uint8_t>(Channel(rgb, 1)),
            static_cast<uint8_t>(Channel(rgb, 2))};
}

// The pixels' own colours, when there are no more than maxColours of them.
std::optional<QuantisedPicture> ExactColours(const std::vector<uint32_t>& pixels, int maxColours) {
    QuantisedPicture out;
    // The resize fills with zeros, which is the index that left-out pixels must keep.
    out.indices.resize(pixels.size());
    std::unordered_map<uint32_t, uint8_t> index;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] & kLeftOut) continue;
        // With 256 entries the cast wraps to 0, but a colour that is new at that point makes the
        // function return before the value is used.
        auto [at, added] = index.try_emplace(pixels[i], static_cast<uint8_t>(out.palette.size()));
        if (added) {
            if (out.palette.size() == static_cast<size_t>(maxColours)) return std::nullopt;
            out.palette.push_back(ColourOf(pixels[i]));
        }
        out.indices[i] = at->second;
    }
    // With no pixel taking part, one black entry still gives index 0 something to refer to.
    if (out.palette.empty()) out.palette.push_back({});
    return out;
}

// The pixels of one 5-bit cell: how many, and the sums of their 8-bit channels.
struct Cell {
    // The cell's number as CellOf packs it; it identifies the cell after sorting has moved it.
    int index = 0;
    uint64_t count = 0;
    std::array<uint64_t, kChannels> sum{};

    double Mean(int c) const { return static_cast<double>(sum[c]) / static_cast<double>(count); }
    // Undoes CellOf for one channel: cell 32264 has key 31 for red, 16 for green and 8 for blue.
    int Key(int c) const { return index >> (kCellBits * (kChannels - 1 - c)) & ((1 << kCellBits) - 1); }
};

std::vector<Cell> CountCells(const std::vector<uint32_t>& pixels) {
    std::vector<Cell> cells(kCellCount);
    for (uint32_t rgb : pixels) {
        if (rgb & kLeftOut) continue;
        Cell& cell = cells[static_cast<size_t>(CellOf(rgb))];
        ++cell.count;
        for (int c = 0; c < kChannels; ++c) cell.sum[c] += static_cast<uint64_t>(Channel(rgb, c));
    }
    // Empty cells are dropped because the code that follows divides by a cell's count.
    std::vector<Cell> used;
    for (int i = 0; i < kCellCount; ++i) {
        if (cells[static_cast<size_t>(i)].count == 0) continue;
        used.push_back(cells[static_cast<size_t>(i)]);
        used.back().index = i;
    }
    return used;
}

// A run of cells [begin, end) with its squared error and the channel along which it spreads most.
struct Box {
    size_t begin = 0;
    size_t end = 0;
    double error = 0;
    int axis = 0;
};

// Measures spread between the cells' means, weighted by pixels; what varies inside a cell is not
// seen. Two cells of one pixel each with channel values 10 and 20 give 100 + 400 - 30 * 30 / 2 =
// 50. The range must not be empty, or the division by count has no meaning.
Box MakeBox(const std::vector<Cell>& cells, size_t begin, size_t end) {
    Box box{begin, end, 0, 0};
    double best = -1;
    for (int c = 0; c < kChannels; ++c) {
        double count = 0, sum = 0, squares = 0;
        for (size_t i = begin; i < end; ++i) {
            const double n = static_cast<double>(cells[i].count);
            const double s = static_cast<double>(cells[i].sum[c]);
            count += n;
            sum += s;
            squares += s * s / n;
        }
        const double spread = squares - sum * sum / count;
        box.error += spread;
        if (spread > best) best = spread, box.axis = c;
    }
    return box;
}

// Sorts the box's cells along its axis and cuts it where half its pixels lie on either side.
std::pair<Box, Box> Split(std::vector<Cell>& cells, const Box& box) {
    const auto first = cells.begin() + static_cast<ptrdiff_t>(box.begin);
    const auto last = cells.begin() + static_cast<ptrdiff_t>(box.end);
    // Equal keys fall back to the cell number, so the order, and with it the palette, doesn't
    // depend on how std::sort treats ties.
    std::sort(first, last, [axis = box.axis](const Cell& a, const Cell& b) {
        return a.Key(axis) != b.Key(axis) ? a.Key(axis) < b.Key(axis) : a.index < b.index;
    });
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += cells[i].count;
    uint64_t below = 0;
    // Cells join the lower part while it holds at most half the pixels. Counts 3, 1, 1, 5 total
    // 10: the lower part takes 3, 4, then 5 pixels and the last cell stays above. Stopping before
    // the last cell keeps the upper part from being empty.
    size_t cut = box.begin;
    while (cut < box.end - 1 && 2 * (below + cells[cut].count) <= total) below += cells[cut++].count;
    // A first cell with more than half the pixels, as in counts 6 and 1, would leave the lower
    // part empty, so it is moved there by itself.
    cut = std::max(cut, box.begin + 1);
    return {MakeBox(cells, box.begin, cut), MakeBox(cells, cut, box.end)};
}

std::vector<Box> CutBoxes(std::vector<Cell>& cells, int maxColours) {
    std::vector<Box> boxes{MakeBox(cells, 0, cells.size())};
    while (boxes.size() < static_cast<size_t>(maxColours)) {
        // A box of several cells outranks a single-cell one whatever their errors, so if the
        // winner has one cell, no box can be split and the loop ends with fewer colours than
        // allowed.
        const auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            const bool aSplits = a.end - a.begin > 1, bSplits = b.end - b.begin > 1;
            return aSplits != bSplits ? bSplits : a.error < b.error;
        });
        if (widest->end - widest->begin < 2) break;
        const auto [low, high] = Split(cells, *widest);
        *widest = low;
        // Must come after the write through widest, since growing the vector may invalidate that
        // iterator.
        boxes.push_back(high);
    }
    return boxes;
}

PaletteColour MeanColour(const std::vector<Cell>& cells, const Box& box) {
    uint64_t count = 0;
    std::array<uint64_t, kChannels> sum{};
    for (size_t i = box.begin; i < box.end; ++i) {
        count += cells[i].count;
        for (int c = 0; c < kChannels; ++c) sum[c] += cells[i].sum[c];
    }
    std::array<uint8_t, kChannels> mean{};
    // Adding half the count rounds to nearest: sum 11 over 4 pixels gives (11 + 2) / 4 = 3.
    for (int c = 0; c < kChannels; ++c) mean[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
    return {mean[0], mean[1], mean[2]};
}

uint8_t NearestEntry(const std::vector<PaletteColour>& palette, const Cell& cell) {
    const double r = cell.Mean(0), g = cell.Mean(1), b = cell.Mean(2);
    size_t best = 0;
    double bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const double dr = palette[i].red - r, dg = palette[i].green - g, db = palette[i].blue - b;
        const double distance = dr * dr + dg * dg + db * db;
        // A negative bestDistance means nothing has been compared yet. On a tie the earlier entry
        // wins.
        if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return static_cast<uint8_t>(best);
}

QuantisedPicture CutColours(const std::vector<uint32_t>& pixels, int maxColours) {
    std::vector<Cell> cells = CountCells(pixels);
    QuantisedPicture out;
    for (const Box& box : CutBoxes(cells, maxColours)) out.palette.push_back(MeanColour(cells, box));
    std::vector<uint8_t> entryOfCell(kCellCount, 0);
    // The nearest entry may come from a box other than the cell's own. Indexing by cell number
    // makes the order left by the splits irrelevant.
    for (const Cell& cell : cells) entryOfCell[static_cast<size_t>(cell.index)] = NearestEntry(out.palette, cell);
    out.indices.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (!(pixels[i] & kLeftOut)) out.indices[i] = entryOfCell[static_cast<size_t>(CellOf(pixels[i]))];
    }
    return out;
}

}  // namespace

QuantisedPicture MedianCut(const std::vector<uint32_t>& pixels, int maxColours) {
    // The upper bound keeps each index within a uint8_t; the lower one makes sure there is room
    // for one entry.
    maxColours = std::clamp(maxColours, 1, 256);
    if (std::optional<QuantisedPicture> exact = ExactColours(pixels, maxColours)) return std::move(*exact);
    return CutColours(pixels, maxColours);
}

}  // namespace kxcodec
