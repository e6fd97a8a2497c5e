// The blurs, drop shadows and filter dispatch of the pixel-processing library with host-chosen
// requests on small images of every depth: destinations empty, of another depth or the source
// itself. Sizes and counts are small, sometimes a few hundred (box windows whose sums outgrow
// 32-bit lanes), or any negative value; larger ones only make the work long.
#include <rastrelle/handles.h>
#include <rastrelle/image_filter.h>
#include <rastrelle/pcl_blur.h>
#include <rastrelle/pcl_shadow.h>

#include "fuzz_image.h"
#include "fuzz_input.h"
#include "fuzz_isa.h"

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

// Rows long enough for several vector steps of every row form and a tail (an AVX2 step takes
// up to 32 pixels), and enough of them for two bands of 8 x 8 tiles.
constexpr int kMaxWidth = 40;
constexpr int kMaxHeight = 16;
constexpr int kDepths[] = {0, 1, 8, 16, 24, 32, 32, 32};
// The dispatch's identifiers: its own, the per-pixel range, the stretch and the rotation.
constexpr int kFilterIds[] = {0, 1, 2, 3, 4, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311,
                              312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 499, 500, 501, 502};

// Mostly -2 to 13, sometimes 14 to 214 (box windows past those whose sums fit 32-bit lanes),
// sometimes any negative value.
int Amount(FuzzInput& in) {
    const uint8_t band = in.Take<uint8_t>();
    if (band < 220) return in.Small(15) - 2;
    if (band < 240) return 14 + in.Small(200);
    return static_cast<int>(in.Take<uint32_t>() | 0x80000000u);
}

// Mostly small of either sign, sometimes at or near the ends of the int range (any large
// offset or stretch only makes a canvas of gigabytes).
int Any(FuzzInput& in) {
    constexpr int kExtremes[] = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 1 << 16, -(1 << 16)};
    if (in.Take<uint8_t>() < 200) return static_cast<int8_t>(in.Take<uint8_t>());
    return kExtremes[in.Take<uint8_t>() % (sizeof kExtremes / sizeof kExtremes[0])];
}

IMAGE_FILTER_PARAM Request(FuzzInput& in) {
    IMAGE_FILTER_PARAM p{};
    p.nFilterID = kFilterIds[in.Take<uint8_t>() % (sizeof kFilterIds / sizeof kFilterIds[0])];
    p.nValue = Amount(in);
    p.nAngle = Any(in);
    p.nInterpolation = in.Small(3);
    p.nParam1 = Any(in);
    p.nParam2 = Amount(in);
    p.nParam3 = Any(in);
    p.nParam4 = Any(in);
    return p;
}

tagSHADOWDATA Shadow(FuzzInput& in) {
    const uint32_t colour = in.Take<uint32_t>();
    return tagSHADOWDATA{Amount(in),
                         tagRGBQUAD{static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                    static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24)},
                         Any(in), Any(in), Any(in)};
}

class Progress : public ImageProgress {
public:
    void Start() override {}
    void Reserved() override {}
    void SetProgress(int) override {}
};

void Run(FuzzInput& in, FCObjImage& dst, FCObjImage& src) {
    Progress progress;
    ImageProgress* report = in.Take<uint8_t>() & 1 ? &progress : nullptr;
    switch (in.Take<uint8_t>() % 11) {
    case 0: {
        IMAGE_FILTER_PARAM p = Request(in);
        ImageFitler(&dst, &src, &p, report);
        break;
    }
    case 1: GaussIIRBlurImage(dst, src, Amount(in), report); break;
    case 2: ImgBlur_Box(src, Amount(in), in.Take<uint8_t>() & 1, report); break;
    case 3: ShadowImplement(src, Amount(in)); break;
    case 4: GaussImplement(&dst, &src, Amount(in)); break;
    case 5: ShadowImplement2(&src, Amount(in)); break;
    case 6: ShadowImplement3(&src, Amount(in)); break;
    case 7: {
        tagSHADOWDATA shadow = Shadow(in);
        ImgAddShadow(dst, src, &shadow, report);
        break;
    }
    case 8: GetAlphaChannelImage(&src, &dst); break;
    case 9: DIDestroy(ExpandFrame(&src, 0, Amount(in), Amount(in), Amount(in), Amount(in))); break;
    default: {
        IMAGE_FILTER_PARAM p = Request(in);
        p.nFilterID = FILTER_MOTIONBLUR;
        MotionBlurImpl(&dst, &src, &p);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CapIsaByLastByte(data, size);
    FuzzInput in(data, size);
    auto* src = static_cast<FCObjImage*>(MakeFuzzImage(in, kMaxWidth, kMaxHeight, kDepths));
    const bool inPlace = in.Take<uint8_t>() % 4 == 0;
    auto* dst = inPlace ? src : static_cast<FCObjImage*>(MakeFuzzImage(in, kMaxWidth, kMaxHeight, kDepths));
    Run(in, *dst, *src);
    if (!inPlace) DIDestroy(dst);
    DIDestroy(src);
    return 0;
}
