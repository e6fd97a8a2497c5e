// The recursive Gaussian over several rows at once: each row in its own lane of a vector of
// doubles, every lane doing the one-row reference's operations in the reference's order.
//
// Terms of the reference whose coefficient is 0 by construction (dp[0] and np[4] forwards,
// nm[0] and dm[0] backwards) are left out. Leaving out a zero term can change only the sign
// of a zero sum, and a zero of either sign gives the same sums after it and the same byte.
#include "pcl/gauss_iir_rows.h"

#include <kxipp/cpu.h>

#include "core/pixel_access.h"
#include "pcl/pixel_channels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The helpers below take and return vectors wider than the baseline's registers; they are
// always inlined into a function compiled for their width, so no call ever passes one.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace rastrelle {

namespace {

#define IIR_INLINE [[gnu::always_inline]] inline

template <int kLanes>
struct Lanes {
    typedef double Doubles __attribute__((vector_size(8 * kLanes)));
    typedef uint64_t Bits __attribute__((vector_size(8 * kLanes)));
    typedef int32_t Ints __attribute__((vector_size(4 * kLanes)));
};

template <typename D>
struct LaneCoefficients {
    D np[kIirTaps], dp[kIirTaps], nm[kIirTaps], dm[kIirTaps];
    // The terms for positions past the row's ends: np[i] - ep[i] and nm[i] - em[i].
    D forwardEdge[kIirTaps], backwardEdge[kIirTaps];
};

template <typename D>
IIR_INLINE LaneCoefficients<D> Broadcast(const IirCoefficients& k) {
    LaneCoefficients<D> lanes;
    for (int i = 0; i < kIirTaps; ++i) {
        lanes.np[i] = D{} + k.np[i];
        lanes.dp[i] = D{} + k.dp[i];
        lanes.nm[i] = D{} + k.nm[i];
        lanes.dm[i] = D{} + k.dm[i];
        lanes.forwardEdge[i] = D{} + (k.np[i] - k.ep[i]);
        lanes.backwardEdge[i] = D{} + (k.nm[i] - k.em[i]);
    }
    return lanes;
}

template <typename V>
IIR_INLINE V Load(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
IIR_INLINE void Store(void* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// The colour bytes of a pixel as one integer, blue lowest; nothing past the pixel is read.
template <int kStep>
IIR_INLINE uint32_t ColourBits(const uint8_t* pixel) {
    if constexpr (kStep == 4) {
        return Load<uint32_t>(pixel);
    } else {
        return Load<uint16_t>(pixel) | uint32_t{pixel[kRed]} << 16;
    }
}

inline constexpr int32_t kAlphaBits = int32_t(0xFF000000u);

// Blue, green and red of one pixel, or of consecutive 32-bit pixels, from the colour bits;
// alpha stays.
template <int kStep>
IIR_INLINE void SetColourBits(uint8_t* pixel, int32_t bits) {
    if constexpr (kStep == 4) {
        Store(pixel, (Load<int32_t>(pixel) & kAlphaBits) | bits);
    } else {
        Store(pixel, static_cast<uint16_t>(bits));
        pixel[kRed] = static_cast<uint8_t>(bits >> 16);
    }
}

template <typename I>
IIR_INLINE void SetColourBitsOfPixels(uint8_t* pixels, I bits) {
    Store(pixels, (Load<I>(pixels) & kAlphaBits) | bits);
}

// Rows for columns in a square of 2 or 4 lanes: lane j of entry i goes to lane i of entry j.
template <typename I>
IIR_INLINE void Transpose(I (&m)[2]) {
    const I a = __builtin_shufflevector(m[0], m[1], 0, 2);
    const I b = __builtin_shufflevector(m[0], m[1], 1, 3);
    m[0] = a;
    m[1] = b;
}

template <typename I>
IIR_INLINE void Transpose(I (&m)[4]) {
    const I t0 = __builtin_shufflevector(m[0], m[1], 0, 4, 1, 5);
    const I t1 = __builtin_shufflevector(m[0], m[1], 2, 6, 3, 7);
    const I t2 = __builtin_shufflevector(m[2], m[3], 0, 4, 1, 5);
    const I t3 = __builtin_shufflevector(m[2], m[3], 2, 6, 3, 7);
    m[0] = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    m[1] = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    m[2] = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    m[3] = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// 2^52: a byte b in the low mantissa bits of this double makes the double 2^52 + b.
inline constexpr uint64_t kByteExponentBits = 0x4330000000000000;
inline constexpr double kByteExponent = 4503599627370496.0;

// kGroups groups of kLanes rows each, from row y; group g holds rows y + g kLanes onwards.
template <int kLanes, int kGroups, int kStep>
class LaneRows {
public:
    using D = typename Lanes<kLanes>::Doubles;
    using Bits = typename Lanes<kLanes>::Bits;
    using I = typename Lanes<kLanes>::Ints;

    IIR_INLINE LaneRows(const IirRows& job, int y) : width_(job.width) {
        for (int r = 0; r < kLanes * kGroups; ++r) {
            src_[r] = RowFromTop(*job.src, y + r);
            dst_[r] = RowFromTop(*job.dst, y + r);
        }
    }

    int Width() const { return width_; }

    // The colour bits of pixel x of the rows of group g.
    IIR_INLINE Bits Pixels(int x, int g) const {
        Bits bits;
#pragma GCC unroll 8
        for (int r = 0; r < kLanes; ++r)
            bits[r] = ColourBits<kStep>(src_[g * kLanes + r] + static_cast<intptr_t>(x) * kStep);
        return bits;
    }

    // Channel c of the pixels, exactly, through the exponent of 2^52.
    IIR_INLINE static D Channel(Bits bits, int c) {
        const Bits biased = ((bits >> (8 * c)) & 0xFF) | kByteExponentBits;
        return (D)biased - kByteExponent;  // the bits of biased, read as doubles
    }

    // The colour bits of the channels' P(x) + M(x), each limited to a byte as the reference
    // limits it.
    IIR_INLINE static I Pack(const D* sums) {
        I bits = I{};
#pragma GCC unroll 4
        for (int c = 0; c < kChannelsOfColour; ++c) {
            const D byteMax = D{} + kIirByteMax;
            const D zero = D{};
            const D limited = sums[c] > byteMax ? byteMax : sums[c];
            const D positive = limited > zero ? limited : zero;
            bits |= __builtin_convertvector(positive, I) << (8 * c);
        }
        return bits;
    }

    // Where the block keeps the colour bits of pixel x of the rows of group g.
    IIR_INLINE static int32_t* BitsAt(int32_t* out, int x, int g) {
        return out + (static_cast<intptr_t>(x) * kGroups + g) * kLanes;
    }

    // Writes the colour bits kept for the block. 32-bit rows go kLanes pixels at a time,
    // turned from columns to rows.
    IIR_INLINE void Write(int32_t* out) const {
        int x = 0;
        if constexpr (kStep == 4) {
            for (; x + kLanes <= width_; x += kLanes)
#pragma GCC unroll 4
                for (int g = 0; g < kGroups; ++g) {
                    I columns[kLanes];
#pragma GCC unroll 8
                    for (int j = 0; j < kLanes; ++j) columns[j] = Load<I>(BitsAt(out, x + j, g));
                    Transpose(columns);
#pragma GCC unroll 8
                    for (int r = 0; r < kLanes; ++r) SetColourBitsOfPixels(dst_[g * kLanes + r] + x * 4, columns[r]);
                }
        }
        for (; x < width_; ++x)
            for (int g = 0; g < kGroups; ++g)
                for (int r = 0; r < kLanes; ++r)
                    SetColourBits<kStep>(dst_[g * kLanes + r] + static_cast<intptr_t>(x) * kStep, BitsAt(out, x, g)[r]);
    }

private:
    const int width_;
    const uint8_t* src_[kLanes * kGroups];
    uint8_t* dst_[kLanes * kGroups];
};

// The last kIirTaps values of one chain of a pass, in a ring: the value i steps back from
// the step of phase kPhase is at Back<kPhase>(i). Phases are known when the code is compiled,
// so the entries can stay in registers and nothing moves from step to step.
template <typename D>
struct Ring {
    D at[kIirTaps];

    template <int kPhase>
    IIR_INLINE D& Back(int i) {
        return at[(kPhase + kIirTaps - i) % kIirTaps];
    }
};

// One block of rows, as chains of sums: a channel of a group of rows each. The forward pass
// reads the pixels and keeps them and P in scratch; the backward pass reads them back, adds M
// and keeps the bytes; then the block is written, so reading and writing one image is safe.
// The chains are independent, so the processor overlaps their additions; they go side by
// side, so each coefficient is fetched once for all of them.
template <int kLanes, int kGroups, int kStep>
class LaneFilter {
public:
    using D = typename Lanes<kLanes>::Doubles;
    using I = typename Lanes<kLanes>::Ints;
    static constexpr int kChains = kGroups * kChannelsOfColour;
    // Per pixel: an input and a forward sum for each chain, then the colour bits of every row.
    static constexpr int kScratchPerPixel = 2 * kChains * kLanes + kGroups * kLanes / 2;

    IIR_INLINE LaneFilter(const IirRows& job, int y, double* scratch)
        : rows_(job, y),
          k_(Broadcast<D>(*job.k)),
          kept_(scratch),
          out_(reinterpret_cast<int32_t*>(scratch + static_cast<intptr_t>(job.width) * 2 * kChains * kLanes)) {}

    IIR_INLINE void Run() {
        Sweep<true>();
        Sweep<false>();
        rows_.Write(out_);
    }

private:
    using Rows = LaneRows<kLanes, kGroups, kStep>;
    enum Slot { kInput, kForward };

    // Step n of a pass is at x = n forwards and x = width - 1 - n backwards; its phase is
    // n % kIirTaps and min(n, kIirOrder) of its taps lie inside the row.
    template <bool kForward>
    IIR_INLINE void Sweep() {
        const int width = rows_.Width();
        int n = 0;
        StepIf<kForward, 0, 0>(n, width);
        StepIf<kForward, 1, 1>(n, width);
        StepIf<kForward, 2, 2>(n, width);
        StepIf<kForward, 3, 3>(n, width);
        while (n + kIirTaps <= width) {
            Step<kForward, 4, kIirOrder>(n++, width);
            Step<kForward, 0, kIirOrder>(n++, width);
            Step<kForward, 1, kIirOrder>(n++, width);
            Step<kForward, 2, kIirOrder>(n++, width);
            Step<kForward, 3, kIirOrder>(n++, width);
        }
        StepIf<kForward, 4, kIirOrder>(n, width);
        StepIf<kForward, 0, kIirOrder>(n, width);
        StepIf<kForward, 1, kIirOrder>(n, width);
        StepIf<kForward, 2, kIirOrder>(n, width);
    }

    template <bool kForward, int kPhase, int kTaps>
    IIR_INLINE void StepIf(int& n, int width) {
        if (n < width) Step<kForward, kPhase, kTaps>(n++, width);
    }

    template <bool kForward, int kPhase, int kTaps>
    IIR_INLINE void Step(int n, int width) {
        if constexpr (kForward) {
            ForwardStep<kPhase, kTaps>(n);
        } else {
            BackwardStep<kPhase, kTaps>(width - 1 - n);
        }
    }

    IIR_INLINE double* KeptAt(int x, int chain, Slot slot) const {
        return kept_ + ((static_cast<intptr_t>(x) * kChains + chain) * 2 + slot) * kLanes;
    }

    // sum[j] + (n[i] s(i) - d[i] sum(i)) of each chain j for i = kFirst .. kLast in turn, s(i)
    // and sum(i) being the pass's values i steps back.
    template <int kPhase, int kFirst, int kLast>
    IIR_INLINE void AddTerms(D* sum, const D* n, const D* d) {
#pragma GCC unroll 4
        for (int i = kFirst; i <= kLast; ++i)
#pragma GCC unroll 8
            for (int j = 0; j < kChains; ++j)
                sum[j] = sum[j] + (n[i] * s_[j].template Back<kPhase>(i) - d[i] * sums_[j].template Back<kPhase>(i));
    }

    // sum[j] + edge[i] times the row's end pixel of each chain j for i = kFirst .. kIirOrder.
    template <int kFirst>
    IIR_INLINE void AddEdgeTerms(D* sum, const D* edge) {
#pragma GCC unroll 4
        for (int i = kFirst; i < kIirTaps; ++i)
#pragma GCC unroll 8
            for (int j = 0; j < kChains; ++j) sum[j] = sum[j] + edge[i] * edge_[j];
    }

    // P(x) = np[0] s(x) + each (np[i] s(x - i) - dp[i] P(x - i)), the last with np[4] = 0,
    // and the edge terms for taps before the row's start, in the reference's order.
    template <int kPhase, int kTaps>
    IIR_INLINE void ForwardStep(int x) {
        D sum[kChains];
#pragma GCC unroll 4
        for (int g = 0; g < kGroups; ++g) {
            const auto bits = rows_.Pixels(x, g);
#pragma GCC unroll 4
            for (int c = 0; c < kChannelsOfColour; ++c) {
                const int j = g * kChannelsOfColour + c;
                const D input = Rows::Channel(bits, c);
                Store(KeptAt(x, j, kInput), input);
                s_[j].template Back<kPhase>(0) = input;
                if constexpr (kTaps == 0) edge_[j] = input;
                sum[j] = k_.np[0] * input;
            }
        }
        AddTerms<kPhase, 1, std::min(kTaps, kIirOrder - 1)>(sum, k_.np, k_.dp);
        if constexpr (kTaps == kIirOrder) {
#pragma GCC unroll 8
            for (int j = 0; j < kChains; ++j)
                sum[j] = sum[j] - k_.dp[kIirOrder] * sums_[j].template Back<kPhase>(kIirOrder);
        }
        AddEdgeTerms<kTaps + 1>(sum, k_.forwardEdge);
#pragma GCC unroll 8
        for (int j = 0; j < kChains; ++j) {
            Store(KeptAt(x, j, kForward), sum[j]);
            sums_[j].template Back<kPhase>(0) = sum[j];
        }
    }

    // M(x) = each (nm[i] s(x + i) - dm[i] M(x + i)), and the edge terms for taps past the
    // row's end; the pixel's bytes come from P(x) + M(x).
    template <int kPhase, int kTaps>
    IIR_INLINE void BackwardStep(int x) {
#pragma GCC unroll 8
        for (int j = 0; j < kChains; ++j) {
            const D input = Load<D>(KeptAt(x, j, kInput));
            s_[j].template Back<kPhase>(0) = input;
            if constexpr (kTaps == 0) edge_[j] = input;
        }
        D sum[kChains];
#pragma GCC unroll 8
        for (int j = 0; j < kChains; ++j)
            sum[j] = kTaps >= 1
                         ? k_.nm[1] * s_[j].template Back<kPhase>(1) - k_.dm[1] * sums_[j].template Back<kPhase>(1)
                         : k_.backwardEdge[1] * edge_[j];
        AddTerms<kPhase, 2, kTaps>(sum, k_.nm, k_.dm);
        AddEdgeTerms<std::max(kTaps + 1, 2)>(sum, k_.backwardEdge);
#pragma GCC unroll 4
        for (int g = 0; g < kGroups; ++g) {
            D out[kChannelsOfColour];
#pragma GCC unroll 4
            for (int c = 0; c < kChannelsOfColour; ++c) {
                const int j = g * kChannelsOfColour + c;
                out[c] = Load<D>(KeptAt(x, j, kForward)) + sum[j];
            }
            Store(Rows::BitsAt(out_, x, g), Rows::Pack(out));
        }
#pragma GCC unroll 8
        for (int j = 0; j < kChains; ++j) sums_[j].template Back<kPhase>(0) = sum[j];
    }

    const Rows rows_;
    const LaneCoefficients<D> k_;
    double* const kept_;
    int32_t* const out_;
    Ring<D> s_[kChains];
    Ring<D> sums_[kChains];
    D edge_[kChains];  // the row's first pixel forwards, its last backwards
};

template <int kLanes, int kGroups, int kStep>
IIR_INLINE void FilterLanes(const IirRows& job, int y, double* scratch) {
    LaneFilter<kLanes, kGroups, kStep>(job, y, scratch).Run();
}

// Two groups of rows per block keep six chains in flight, enough to cover the latency of a sum.
inline constexpr int kGroups = 2;
inline constexpr int kSse2Lanes = 2;
inline constexpr int kAvx2Lanes = 4;

void FilterSse2(const IirRows& job, int y, double* scratch) {
    if (job.step == 4) return FilterLanes<kSse2Lanes, kGroups, 4>(job, y, scratch);
    FilterLanes<kSse2Lanes, kGroups, 3>(job, y, scratch);
}

KXIPP_AVX2 void FilterAvx2(const IirRows& job, int y, double* scratch) {
    if (job.step == 4) return FilterLanes<kAvx2Lanes, kGroups, 4>(job, y, scratch);
    FilterLanes<kAvx2Lanes, kGroups, 3>(job, y, scratch);
}

}  // namespace

const IirRowForm kIirSse2Rows{kSse2Lanes * kGroups, LaneFilter<kSse2Lanes, kGroups, 4>::kScratchPerPixel, FilterSse2};
const IirRowForm kIirAvx2Rows{kAvx2Lanes * kGroups, LaneFilter<kAvx2Lanes, kGroups, 4>::kScratchPerPixel, FilterAvx2};

}  // namespace rastrelle
