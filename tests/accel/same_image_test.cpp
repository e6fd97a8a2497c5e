// Every accelerated operation that takes a destination and a source gives, when both are one
// image, what it gives into a distinct destination that held the same pixels, alpha included.
#include "accel_filters/filter_images.h"

#include <rastrelle/accel.h>
#include <rastrelle/accel_filters.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/accel_color.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace rastrelle;

namespace {

// Small, and wide enough for the vector paths with a tail.
constexpr IppiSize kSizes[] = {{11, 9}, {37, 6}};
// The points run round the quadrilateral at partly fractional positions. On the 11 x 9 picture
// they reach the last column (10) and the last row (8); on the 37 x 6 picture the last two lie
// below the last row (5), so both situations are covered.
constexpr double kQuad[4][2] = {{1.5, 0.5}, {9.0, 1.0}, {10.0, 8.0}, {0.5, 7.5}};

using Operation = std::function<int(void* d, void* s)>;

// run takes the destination first and the source second, whatever order the wrapped function has:
// ippResizeEx and ippResize take the source first, so their lambdas trade the two. A function that
// already has this signature is stored as it is.
struct Case {
    const char* name;
    Operation run;
    bool warmWhites = false;  // a source whose near-white pixels show a colour cast
};

// Scrambled colour and alpha, with a warm near-white patch where asked.
OwnedImage Source(IppiSize size, bool warmWhites) {
    OwnedImage image = MakeScrambled(size.width, size.height);
    // The patch leaves a border two pixels wide scrambled and is itself opaque, with red 255,
    // green 240 and blue 216. At 11 x 9 it covers 7 x 5 pixels, at 37 x 6 it covers 33 x 2. A
    // height of 4 or less would leave no patch at all.
    if (warmWhites)
        for (int y = 2; y < size.height - 2; ++y)
            for (int x = 2; x < size.width - 2; ++x) SetStoredPixel(image.get(), x, y, 0xFFFFF0D8u);
    return image;
}

// Each run writes into its own copy, so that source can serve again as the starting point of the
// next one.
OwnedImage CopyOf(void* image) {
    OwnedImage copy(DICreate());
    DICopyImage(copy.get(), image);
    return copy;
}

// All that a run leaves behind. The defaulted comparison includes the size, so an operation that
// gives its destination another size in one of the two runs is noticed even if the pixel values
// agree.
struct Outcome {
    int result;
    int width;
    int height;
    std::vector<uint32_t> pixels;
    bool operator==(const Outcome&) const = default;
};

// The result, the size and the pixels that differ from the expected outcome, for the message.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "result " << o.result << ", " << o.width << " x " << o.height << ", " << o.pixels.size() << " pixels";
}

// Counts the positions that differ, or gives -1 when the pixel counts differ and positions cannot
// be paired. Shape is not looked at: a 2 x 6 and a 3 x 4 picture are compared pixel by pixel in
// storage order, and only the equality of Outcome tells them apart.
int Differences(const Outcome& a, const Outcome& b) {
    if (a.pixels.size() != b.pixels.size()) return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
    return count;
}

// The callers pass the call of the operation as the first argument. Arguments may be evaluated in
// either order, but the image is given as a pointer and read only in this body, after the
// operation has finished.
Outcome Take(int result, void* image) { return {result, DIGetWidth(image), DIGetHeight(image), AllPixels(image)}; }

// The table is built on the first call and shared by both sizes. A new entry must give 1 at both
// sizes, because the test stops at the first other result; parameters such as radii and quads are
// fixed inside the lambdas.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"ippResizeEx", [](void* d, void* s) { return ippResizeEx(s, d); }},
        {"ippResize stretch", [](void* d, void* s) { return ippResize(s, d, RESIZE_STRETCH); }},
        {"ippResize letterbox", [](void* d, void* s) { return ippResize(s, d, RESIZE_LETTERBOX); }},
        {"ResizeLetterBox", ResizeLetterBox},
        {"HSVToRGB", HSVToRGB},
        {"RGBToHSV", RGBToHSV},
        {"HLSToRGB", HLSToRGB},
        {"RGBToHLS", RGBToHLS},
        {"FilterSharpen", [](void* d, void* s) { return FilterSharpen(d, s, 2); }},
        {"FilterGauss", [](void* d, void* s) { return FilterGauss(d, s, 2); }},
        {"FilterMediaCross", [](void* d, void* s) { return FilterMediaCross(d, s, 2); }},
        {"FilterMediaVert", [](void* d, void* s) { return FilterMediaVert(d, s, 2); }},
        {"FilterMediaHorz", [](void* d, void* s) { return FilterMediaHorz(d, s, 2); }},
        {"FilterMedian", [](void* d, void* s) { return FilterMedian(d, s, 2); }},
        {"FilterBox", [](void* d, void* s) { return FilterBox(d, s, 2); }},
        {"SmoothImage box", [](void* d, void* s) { return SmoothImage(d, s, SMOOTH_BOX, 1); }},
        {"SmoothImage gauss", [](void* d, void* s) { return SmoothImage(d, s, SMOOTH_GAUSS, 1); }},
        {"BlurImageEx", [](void* d, void* s) { return BlurImageEx(d, s, 2); }},
        {"BlurImage", [](void* d, void* s) { return BlurImage(d, s, 2); }},
        {"MorphImage open", [](void* d, void* s) { return MorphImage(d, s, MORPH_OPEN); }},
        {"MorphImage close", [](void* d, void* s) { return MorphImage(d, s, MORPH_CLOSE); }},
        {"MorphImage gradient", [](void* d, void* s) { return MorphImage(d, s, MORPH_GRADIENT); }},
        {"MorphImage dilate", [](void* d, void* s) { return MorphImage(d, s, MORPH_DILATE); }},
        {"MorphImage erode", [](void* d, void* s) { return MorphImage(d, s, MORPH_ERODE); }},
        {"ErodeImageOne", ErodeImageOne},
        {"ErodeImage 0", [](void* d, void* s) { return ErodeImage(d, s, 0); }},
        {"ErodeImage 1", [](void* d, void* s) { return ErodeImage(d, s, 1); }},
        {"ErodeImage 2", [](void* d, void* s) { return ErodeImage(d, s, 2); }},
        {"ErodeImage 3", [](void* d, void* s) { return ErodeImage(d, s, 3); }},
        {"DilateImageOne 1", [](void* d, void* s) { return DilateImageOne(d, s, 1); }},
        {"DilateImageOne 2", [](void* d, void* s) { return DilateImageOne(d, s, 2); }},
        {"DilateImage 0", [](void* d, void* s) { return DilateImage(d, s, 0); }},
        {"DilateImage 1", [](void* d, void* s) { return DilateImage(d, s, 1); }},
        {"DilateImage 2", [](void* d, void* s) { return DilateImage(d, s, 2); }},
        {"DilateImage 3", [](void* d, void* s) { return DilateImage(d, s, 3); }},
        {"MakeImageFrame 0", [](void* d, void* s) { return MakeImageFrame(d, s, 10, 20, 30, 200, 0); }},
        {"MakeImageFrame 2", [](void* d, void* s) { return MakeImageFrame(d, s, 10, 20, 30, 200, 2); }},
        {"WhiteBalance", [](void* d, void* s) { return WhiteBalance(d, s, 200, 180, 160); }},
        {"WhiteBalanceEx", WhiteBalanceEx},
        {"AutoWhiteBalance", AutoWhiteBalance, true},
        {"HistEqualization", HistEqualization},
        {"HistogramStretch", HistogramStretch},
        {"GammaCorrect", GammaCorrect},
        {"ImageAlphaComp", [](void* d, void* s) { return ImageAlphaComp(d, s, 0, 0); }},
        {"MakeBorder", [](void* d, void* s) { return MakeBorder(d, s, -1, -1, 0, 0); }},
        {"ImageWarpPerspectQuad", [](void* d, void* s) { return ImageWarpPerspectQuad(d, s, kQuad); }},
        {"ImageWarpAffineQuad", [](void* d, void* s) { return ImageWarpAffineQuad(d, s, kQuad); }},
        {"ImageGeometry", [](void* d, void* s) { return ImageGeometry(d, s, 30, 1, -1, 0.8, 1.2); }},
    };
    return cases;
}

}  // namespace

TEST(SameImage, GivesWhatADistinctDestinationGets) {
    for (const IppiSize size : kSizes)
        for (const Case& c : Cases()) {
            // The source is built anew for each case, since the warm patch depends on the case.
            const OwnedImage source = Source(size, c.warmWhites);
            // The distinct destination starts with the source's pixels, as the shared image does.
            // Bytes that an operation leaves alone, such as alpha, then begin equal in both runs,
            // and a difference can come only from reading pixels already overwritten.
            const OwnedImage distinct = CopyOf(source.get());
            const Outcome expected = Take(c.run(distinct.get(), source.get()), distinct.get());
            // Without this, an operation that refuses both calls would give two equal outcomes and
            // pass without having done anything.
            ASSERT_EQ(expected.result, 1) << c.name;

            // This copy is taken after the first run, so the comparison relies on that run having
            // left its source unchanged.
            const OwnedImage one = CopyOf(source.get());
            const Outcome got = Take(c.run(one.get(), one.get()), one.get());
            // An expectation, not an assertion, so that one differing operation does not hide the
            // results of those after it.
            EXPECT_EQ(got, expected) << c.name << " on " << size.width << " x " << size.height << ": "
                                     << Differences(got, expected) << " pixels differ";
        }
}

// Supports the AutoWhiteBalance case above: a call that only copied its source would return 1 and
// pass there too. The destination starts as a copy here as well, so a call that wrote nothing also
// fails.
TEST(SameImage, TheWarmSourceIsBalancedNotCopied) {
    const OwnedImage source = Source(kSizes[0], true);
    const OwnedImage balanced = CopyOf(source.get());
    ASSERT_EQ(AutoWhiteBalance(balanced.get(), source.get()), 1);
    EXPECT_NE(AllPixels(balanced.get()), AllPixels(source.get()));
}
