// The weights of the resampling filters along one axis, each destination pixel's window of them.
#include "geometry/resize_filter.h"

#include <algorithm>
#include <cmath>

namespace kxipp {

namespace {

constexpr int kWeightOne = 1 << kWeightBits;
constexpr double kPositionGrid = 65536.0;  // sample positions are resolved to 1/65536 of a pixel
// Bound on the kernel's reach, so that extreme factors (down to the smallest doubles) keep every
// quantity finite; a kernel this wide is flat over any source anyway.
constexpr double kMaxRadius = 1e15;

struct Window {
    int left;
    std::vector<int> weights;
};

// Source position of the centre of destination index x, in source index units (integer = centre).
double SourcePosition(const AxisMapping& m, int x) {
    const double position = (x + 0.5 - m.shift) / m.factor - 0.5;
    return std::round(position * kPositionGrid) / kPositionGrid;
}

// Sum of the tent 1 - |i - centre| * scale over the integers i in [a, b], all on one side of the
// centre: the tent is linear there, so the sum is the count times the value at the mean.
double TentSum(double a, double b, double centre, double scale) {
    if (b < a) return 0.0;
    return std::max(0.0, (b - a + 1.0) * (1.0 - std::fabs((a + b) / 2.0 - centre) * scale));
}

// Weights scaled to sum exactly to one in fixed point (the rounding left over goes to the
// largest), then trimmed of zero taps at both ends.
Window Quantise(int left, const std::vector<double>& raw) {
    double sum = 0.0;
    for (double w : raw) sum += w;
    Window window{left, std::vector<int>(raw.size())};
    int total = 0;
    std::size_t largest = 0;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        window.weights[k] = static_cast<int>(std::lround(raw[k] / sum * kWeightOne));
        total += window.weights[k];
        if (window.weights[k] > window.weights[largest]) largest = k;
    }
    window.weights[largest] += kWeightOne - total;

    while (window.weights.size() > 1 && window.weights.back() == 0) window.weights.pop_back();
    while (window.weights.size() > 1 && window.weights.front() == 0) {
        window.weights.erase(window.weights.begin());
        ++window.left;
    }
    return window;
}

// The taps of one output: the tent over the source samples it reaches, clamped to [lo, hi).
Window ComputeWindow(const AxisMapping& m, int x, int lo, int hi) {
    const double scale = m.antialias && m.factor < 1.0 ? m.factor : 1.0;
    const double radius = std::min(1.0 / scale, kMaxRadius);
    // A written output's centre lies in the source; the clamp only holds extreme factors finite.
    const double centre = std::clamp(SourcePosition(m, x), lo - 1.0, double(hi));
    const double first = std::floor(centre - radius) + 1.0;
    const double last = std::ceil(centre + radius) - 1.0;
    const int left = static_cast<int>(std::clamp(first, double(lo), double(hi - 1)));
    const int right = static_cast<int>(std::clamp(last, double(lo), double(hi - 1)));

    // Taps outside [lo, hi) land on the edge sample: their weights are summed in closed form, so
    // the work per output stays bounded by the source length even for extreme reductions.
    std::vector<double> raw(static_cast<std::size_t>(right - left + 1), 0.0);
    raw.front() += TentSum(first, std::min(last, lo - 1.0), centre, scale);
    raw.back() += TentSum(std::max(first, double(hi)), last, centre, scale);
    for (double i = std::max(first, double(lo)); i <= std::min(last, hi - 1.0); i += 1.0) {
        raw[static_cast<std::size_t>(i - left)] += std::max(0.0, 1.0 - std::fabs(i - centre) * scale);
    }
    return Quantise(left, raw);
}

}  // namespace

AxisFilter BuildAxisFilter(const AxisMapping& mapping, int first, int end, int lo, int hi) {
    AxisFilter filter;
    filter.first = first;
    filter.count = end - first;
    std::vector<Window> windows;
    windows.reserve(static_cast<std::size_t>(filter.count));
    for (int x = first; x < end; ++x) {
        windows.push_back(ComputeWindow(mapping, x, lo, hi));
        filter.taps = std::max(filter.taps, static_cast<int>(windows.back().weights.size()));
    }

    filter.stride = (filter.taps + 1) & ~1;
    filter.start.resize(windows.size());
    filter.weights.assign(windows.size() * static_cast<std::size_t>(filter.stride), 0);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Window& w = windows[i];
        // Every window spans taps samples; one that would run past hi starts earlier with zeros.
        const int start = std::min(w.left, hi - filter.taps);
        filter.start[i] = start;
        int16_t* out = filter.weights.data() + i * static_cast<std::size_t>(filter.stride);
        for (std::size_t k = 0; k < w.weights.size(); ++k) {
            out[w.left - start + static_cast<int>(k)] = static_cast<int16_t>(w.weights[k]);
        }
    }
    return filter;
}

}  // namespace kxipp
