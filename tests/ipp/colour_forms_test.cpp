// The colour conversions give the same bytes at every instruction-set level: for every colour
// (HSV and HLS), on pictures of awkward sizes, and on a 3840 x 2160 frame; and the reciprocals
// their vector forms divide with are exact over every numerator they meet.
#include "isa_agreement.h"

#include "colour/hsv_hls_lanes.h"

#include <ipp_gray.h>
#include <ipp_hsv_hls.h>
#include <ipp_ycbcr420.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Conversion = IppStatus (*)(const Ipp8u*, int, Ipp8u*, int, IppiSize);

struct NamedConversion {
    const char* name;
    Conversion convert;
};

// The HSV and HLS conversions first.
const NamedConversion kPixelConversions[] = {
    {"RGBToHSV", ippiRGBToHSV_8u_AC4R},          {"HSVToRGB", ippiHSVToRGB_8u_AC4R},
    {"RGBToHLS", ippiRGBToHLS_8u_AC4R},          {"HLSToRGB", ippiHLSToRGB_8u_AC4R},
    {"RGBToHSVOpaque", kxipp::RGBToHSVOpaque},   {"HSVToRGBOpaque", kxipp::HSVToRGBOpaque},
    {"RGBToHLSOpaque", kxipp::RGBToHLSOpaque},   {"HLSToRGBOpaque", kxipp::HLSToRGBOpaque},
    {"RGBToGrayOpaque", kxipp::RGBToGrayOpaque},
};

// One pixel, narrower than any vector, odd widths and heights, one long row.
const std::vector<IppiSize> kSizes = {{1, 1}, {2, 2}, {3, 2}, {7, 5}, {9, 3}, {17, 9}, {33, 31}, {127, 3}};

std::string Named(const std::string& what, IppiSize size) {
    return what + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// What one run of a conversion gave: its status and every byte it may have written.
struct Outcome {
    IppStatus status;
    std::vector<Ipp8u> bytes;
    bool operator==(const Outcome&) const = default;
};

// run() at every level must give what it gives at the scalar level.
void ExpectSameOutcomeAtEveryIsa(const std::string& what, const std::function<Outcome()>& run) {
    Outcome reference{};
    test_support::ForScalarAndActiveIsa([&](kxipp::Isa isa) {
        Outcome outcome = run();
        if (isa == kxipp::Isa::Scalar) {
            reference = std::move(outcome);
        } else {
            EXPECT_EQ(outcome.status, reference.status) << what << " at " << test_support::IsaName(isa);
            EXPECT_TRUE(outcome.bytes == reference.bytes) << what << " at " << test_support::IsaName(isa);
        }
    });
}

// Pictures that reach every branch of the scalar forms: random bytes, near-grey pixels (the largest
// byte changes from pixel to pixel), and pixels made of 0, 1, 254 and 255 only.
enum class Kind { kRandom, kNearGrey, kExtremes };
const Kind kKinds[] = {Kind::kRandom, Kind::kNearGrey, Kind::kExtremes};

// Bytes from a 64-bit xorshift, eight at a time: a 3840 x 2160 frame must be cheap to make.
void FillRandom(std::vector<Ipp8u>& bytes, uint64_t seed) {
    uint64_t state = seed * 0x9E3779B97F4A7C15u + 1;
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(bytes.data() + i, &state, std::min<std::size_t>(8, bytes.size() - i));
    }
}

// Rows padded to an odd step.
C4Buffer RandomBuffer(IppiSize size, uint64_t seed) {
    C4Buffer b(size.width, size.height, Grey(0), 12);
    FillRandom(b.bytes, seed);
    return b;
}

C4Buffer Picture(IppiSize size, Kind kind, uint64_t seed) {
    C4Buffer b = RandomBuffer(size, seed);
    if (kind == Kind::kRandom) return b;
    for (int y = 0; y < size.height; ++y) {
        Ipp8u* p = b.Data() + static_cast<std::ptrdiff_t>(y) * b.step;
        for (int x = 0; x < size.width; ++x, p += 4) {
            const unsigned r = p[3];  // random bits; the alpha byte keeps them
            for (int c = 0; c < 3; ++c) {
                p[c] = kind == Kind::kNearGrey ? static_cast<Ipp8u>(p[0] / 2 + 64 + (r >> (2 * c) & 3))
                                               : std::array<Ipp8u, 4>{0, 1, 254, 255}[r >> (2 * c) & 3];
            }
        }
    }
    return b;
}

Outcome RunPixels(Conversion convert, const C4Buffer& src, C4Buffer dst) {
    const IppStatus status = convert(src.bytes.data(), src.step, dst.Data(), dst.step, src.Size());
    return {status, std::move(dst.bytes)};
}

Outcome RunGreyPlane(const C4Buffer& src) {
    const int step = src.width + 3;
    std::vector<Ipp8u> grey(static_cast<std::size_t>(step) * src.height, 7);
    const IppStatus status = ippiRGBToGray_8u_AC4C1R(src.bytes.data(), src.step, grey.data(), step, src.Size());
    return {status, std::move(grey)};
}

// Planes with rows a little longer than their samples, filled with 7 so that unwritten samples show.
struct Planes {
    int steps[3];
    std::vector<Ipp8u> y, cb, cr;
    explicit Planes(IppiSize size)
        : steps{size.width + 5, size.width / 2 + 3, size.width / 2 + 1},
          y(static_cast<std::size_t>(steps[0]) * size.height, 7),
          cb(static_cast<std::size_t>(steps[1]) * (size.height / 2 + 1), 7),
          cr(static_cast<std::size_t>(steps[2]) * (size.height / 2 + 1), 7) {}
    Ipp8u* planes[3] = {y.data(), cb.data(), cr.data()};
    const Ipp8u* inputs[3] = {y.data(), cb.data(), cr.data()};
    std::vector<Ipp8u> All() const {
        std::vector<Ipp8u> all = y;
        all.insert(all.end(), cb.begin(), cb.end());
        all.insert(all.end(), cr.begin(), cr.end());
        return all;
    }
};

// The source walked from its last row up, as the library hands images over.
Outcome RunToPlanes(const C4Buffer& src) {
    Planes p(src.Size());
    const Ipp8u* last = src.bytes.data() + static_cast<std::ptrdiff_t>(src.height - 1) * src.step;
    const IppStatus status = ippiBGRToYCbCr420_8u_AC4P3R(last, -src.step, p.planes, p.steps, src.Size());
    return {status, p.All()};
}

// Planes whose samples are the picture's bytes into a destination of random bytes, written from its
// last row up.
Outcome RunFromPlanes(const C4Buffer& picture, bool keepAlpha) {
    const IppiSize size = picture.Size();
    Planes p(size);
    std::size_t i = 0;
    for (auto* plane : {&p.y, &p.cb, &p.cr})
        for (Ipp8u& v : *plane) v = picture.bytes[i++ % picture.bytes.size()];
    C4Buffer dst = RandomBuffer(size, 11);
    Ipp8u* last = dst.Data() + static_cast<std::ptrdiff_t>(size.height - 1) * dst.step;
    const IppStatus status = keepAlpha ? kxipp::YCbCr420ToBGRKeepAlpha(p.inputs, p.steps, last, -dst.step, size)
                                       : ippiYCbCr420ToBGR_8u_P3C4R(p.inputs, p.steps, last, -dst.step, size, 200);
    return {status, std::move(dst.bytes)};
}

void ExpectEveryConversionAgrees(IppiSize size, Kind kind, uint64_t seed) {
    const C4Buffer src = Picture(size, kind, seed);
    const C4Buffer dst = RandomBuffer(size, seed + 1);  // other bytes, so that a kept alpha shows
    const std::string what = Named("picture " + std::to_string(static_cast<int>(kind)), size);
    for (const NamedConversion& c : kPixelConversions) {
        ExpectSameOutcomeAtEveryIsa(c.name + (" " + what), [&] { return RunPixels(c.convert, src, dst); });
    }
    ExpectSameOutcomeAtEveryIsa("grey " + what, [&] { return RunGreyPlane(src); });
    ExpectSameOutcomeAtEveryIsa("to YCbCr " + what, [&] { return RunToPlanes(src); });
    for (const bool keep : {false, true}) {
        ExpectSameOutcomeAtEveryIsa("from YCbCr " + what, [&] { return RunFromPlanes(src, keep); });
    }
}

}  // namespace

TEST(ColourForms, AgreeOnAwkwardSizes) {
    uint64_t seed = 1;
    for (const IppiSize size : kSizes)
        for (const Kind kind : kKinds) ExpectEveryConversionAgrees(size, kind, seed++);
}

TEST(ColourForms, AgreeOnALargeFrame) { ExpectEveryConversionAgrees({3840, 2160}, Kind::kRandom, 40); }

// Every colour, 65536 at a time (byte 2 fixed), through each HSV and HLS conversion.
TEST(ColourForms, HsvAndHlsAgreeForEveryColour) {
    C4Buffer src(256, 256);
    const C4Buffer dst = RandomBuffer({256, 256}, 3);
    for (int b2 = 0; b2 < 256; ++b2) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                src.Set(x, y, {static_cast<Ipp8u>(x), static_cast<Ipp8u>(y), static_cast<Ipp8u>(b2), 0});
        for (int i = 0; i < 4; ++i) {
            ExpectSameOutcomeAtEveryIsa(kPixelConversions[i].name + (" byte 2 = " + std::to_string(b2)),
                                        [&] { return RunPixels(kPixelConversions[i].convert, src, dst); });
        }
        if (HasFailure()) return;
    }
}

// floor(a / m) = (a * r[m]) >> 24 within 32 bits for every a <= 255.5 m; floor(n / 65025) =
// (n * k) >> 40 for every n < 2^24, which holds every level HSV and HLS to RGB round.
TEST(ColourForms, ReciprocalsAreExact) {
    using namespace kxipp::hsv_hls_lanes;
    EXPECT_EQ(kReciprocals[0], 0u);
    for (uint64_t m = 1; m < 256; ++m) {
        for (uint64_t a = 0; 2 * a <= 511 * m; ++a) {
            const uint64_t product = a * kReciprocals[m];
            ASSERT_LT(product, uint64_t{1} << 32) << a << " / " << m;
            ASSERT_EQ(product >> kReciprocalBits, a / m) << a << " / " << m;
        }
    }
    for (uint64_t n = 0; n < uint64_t{1} << 24; ++n) {
        ASSERT_EQ((n * kBy65025) >> kBy65025Bits, n / (kFull * kFull)) << n;
    }
}
