// The per-pixel effects, colour helpers, frame expansion and alpha extraction of the
// pixel-processing library with host-chosen parameters anywhere in the int range, on small
// images of every depth, sometimes with a process rectangle of their own.
#include <rastrelle/handles.h>
#include <rastrelle/pcl_color.h>
#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_gradient_effects.h>
#include <rastrelle/pcl_image.h>
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "fuzz_image.h"
#include "fuzz_input.h"
#include "fuzz_isa.h"
#include "pcl/image_view.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Rows long enough for several vector steps of every row form and a tail (an AVX2 step takes
// up to 32 pixels), and enough of them for two bands of 8 x 8 tiles.
constexpr int kMaxWidth = 40;
constexpr int kMaxHeight = 16;
// MakeFuzzImage picks an entry with one byte modulo 8, so 32 comes up twice as often as any other
// depth. The 0 entry leaves the new handle without content.
constexpr int kDepths[] = {0, 1, 8, 16, 24, 28, 32, 32};

// Sizes that decide how much an effect allocates: small, of either sign.
int SmallSigned(FuzzInput& in) { return static_cast<int8_t>(in.Take<uint8_t>()) / 4; }

// Images made by the handle interface are DibImages; they reach FCObjImage parameters as the
// library hands them on.
DibImage* MakeImage(FuzzInput& in) { return static_cast<DibImage*>(MakeFuzzImage(in, kMaxWidth, kMaxHeight, kDepths)); }

FCObjImage* AsObj(DibImage* image) { return rastrelle::AsObjImage(image); }

// One 32-bit read fills the four members from the low byte up: 0x44332211 gives 0x11, 0x22, 0x33,
// 0x44 in member order.
tagRGBQUAD Colour(FuzzInput& in) {
    const uint32_t v = in.Take<uint32_t>();
    return tagRGBQUAD{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                      static_cast<uint8_t>(v >> 24)};
}

// Braces evaluate left to right, so the four bytes are consumed in member order. Each side is -32
// to 31 and nothing sorts them, so a rectangle can be empty, inverted or partly outside the image.
tagRECT Rect(FuzzInput& in) {
    return tagRECT{SmallSigned(in), SmallSigned(in), SmallSigned(in), SmallSigned(in)};
}

// Coordinates cover the whole int range, unlike those of Rect.
tagPOINT Point(FuzzInput& in) { return tagPOINT{in.Take<int32_t>(), in.Take<int32_t>()}; }

// The eight raw bytes are taken as they are, so NaN, infinities and denormals reach the effects;
// an exhausted input gives 0.0.
double Double(FuzzInput& in) { return in.Take<double>(); }

// Holds the pointers without owning them. The entry point makes and destroys the images, and they
// must outlive an effect built on them.
struct Planes {
    DibImage* red;
    DibImage* green;
    DibImage* blue;
};

// op runs from 0 to 5. Colours and repeat mode are read for every gradient, the geometry only once
// its kind is known.
std::unique_ptr<FCSinglePixelProcessBase> MakeGradient(FuzzInput& in, int op) {
    const tagRGBQUAD start = Colour(in), end = Colour(in);
    const auto repeat = static_cast<REPEAT_MODE>(in.Take<uint8_t>() % 4);
    switch (op) {
    case 0: return std::make_unique<FCPixelGradientRect>(Rect(in), start, end, repeat);
    case 1: return std::make_unique<FCPixelGradientRadial>(Rect(in), start, end, repeat);
    }
    // Reached only by the gradients defined by two points; the rectangle forms have returned by
    // now and consume 4 bytes of geometry instead of 16.
    const tagPOINT a = Point(in), b = Point(in);
    switch (op) {
    case 2: return std::make_unique<FCPixelGradientLine>(a, b, start, end, repeat);
    case 3: return std::make_unique<FCPixelGradientBiLine>(a, b, start, end, repeat);
    case 4: return std::make_unique<FCPixelGradientConicalSym>(a, b, start, end, repeat);
    default: return std::make_unique<FCPixelGradientConicalASym>(a, b, start, end, repeat);
    }
}

// Reads the selector, a, b and the channel for every effect, so the first 10 bytes mean the same
// whichever case runs; extra parameters follow. May return null, which the caller has to test.
std::unique_ptr<FCSinglePixelProcessBase> MakeEffect(FuzzInput& in, const Planes& planes) {
    const int op = in.Take<uint8_t>() % 56;
    const int a = in.Take<int32_t>();
    const int b = in.Take<int32_t>();
    const auto channel = static_cast<IMAGE_CHANNEL>(in.Take<uint8_t>());
    switch (op) {
    case 0: {
        tagRECT rect = Rect(in);
        // The low bit of b chooses between the rectangle and null; the rectangle's bytes are
        // consumed either way.
        return std::make_unique<FCPixelFillColor>(Colour(in), a, (b & 1) ? &rect : nullptr);
    }
    case 1: return std::make_unique<FCPixelSetAlphaValue>(a);
    case 2: return std::make_unique<FCPixelCombineColor>(Colour(in));
    case 3: return std::make_unique<FCPixelInvert>();
    case 4: return std::make_unique<FCPixelGrayscale>();
    case 5: return std::make_unique<FCPixelThreshold>(a);
    case 6: return std::make_unique<FCPixelSolarize>(a);
    case 7: return std::make_unique<FCPixelHalftoneM3>();
    case 8: {
        tagRGBQUAD tone = Colour(in);
        return std::make_unique<FCPixelColorTone>(tone);
    }
    case 9: return std::make_unique<FCPixelHueSaturation>(a, b);
    case 10: return std::make_unique<FCPixelAddNoise>(a);
    case 11: return std::make_unique<FCPixelNoisify>(a);
    case 12: return std::make_unique<FCPixelPosterize>(a);
    case 13: return std::make_unique<FCPixelAdjustRGB>(a, b, in.Take<int32_t>());
    case 14: return std::make_unique<FCPixelBrightness>(a, channel);
    case 15: return std::make_unique<FCPixelContrast>(a, channel);
    case 16: return std::make_unique<FCPixelGamma>(Double(in), channel);
    case 17: return std::make_unique<FCPixelFlipHorz>();
    case 18: return std::make_unique<FCPixelMirror>();
    case 19: return std::make_unique<FCPixelFlip>();
    case 20: return std::make_unique<FCPixelRotate90>();
    case 21: return std::make_unique<FCPixelRotate270>();
    case 22: return std::make_unique<FCPixelSplash>(a);
    case 23: return std::make_unique<FCPixelShift>(a);
    case 24: return std::make_unique<FCPixelWhirlPinch>(Double(in), Double(in));
    case 25: return std::make_unique<FCPixelRibbon>(a, b);
    case 26: return std::make_unique<FCPixelCylinder>();
    case 27: return std::make_unique<FCPixelCreateHalo>(SmallSigned(in), a, b);
    case 28: return std::make_unique<FCPixelCreateEllipse>(Rect(in));
    case 29: return std::make_unique<FCPixelEmboss>(a);
    case 30: return std::make_unique<FCPixelDeinterlace>(a);
    case 31: return std::make_unique<FCPixelMosaic>(a);
    case 32: return std::make_unique<FCPixelMedianFilter>(SmallSigned(in));
    case 33: return std::make_unique<FCPixelOilPaint>(SmallSigned(in));
    case 34: return std::make_unique<FCPixelFillGrid>(Colour(in), Colour(in), a);
    case 35: return std::make_unique<FCPixel3DGrid>(a, b);
    case 36: return std::make_unique<FCPixelBlinds>(a, b, in.Take<int32_t>(), Colour(in));
    case 37: return std::make_unique<FCPixelSolidFrame>(a, b);
    case 38:
        return std::make_unique<FCPixelSpliteChannel_RGB>(AsObj(planes.red), AsObj(planes.green), AsObj(planes.blue));
    case 39:
        return std::make_unique<FCPixelCombineChannel_RGB>(AsObj(planes.red), AsObj(planes.green), AsObj(planes.blue));
    case 40:
        // Only multiples of 16 pass, about one value in sixteen: 32 runs the effect, 33 returns
        // null. An input that has run out gives a = 0 and does run it.
        if (a & 0xF) return nullptr;  // the counting effects clear 16 MB a run: rarely
        return std::make_unique<FCPixelColorsCount>();
    case 41:
        if (a & 0xF) return nullptr;
        return std::make_unique<FCPixelGetKeyColor>();
    // Selectors 42 to 55 fold onto the six gradients: 42, 48 and 54 all give 0, while 47 and 53
    // give 5.
    default: return MakeGradient(in, (op - 42) % 6);
    }
}

// Results are thrown away; the calls are made only for what happens inside them.
void RunColourHelpers(FuzzInput& in) {
    const uint32_t v = in.Take<uint32_t>();
    const tagRGBTRIPLE rgb{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16)};
    int c, m, y, k;
    FCColor::RGBtoCMYK(rgb, &c, &m, &y, &k);
    FCColor::CMYKtoRGB(in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>());
    double h, s, l;
    FCColor::RGBtoHSV(rgb, &h, &s, &l);
    FCColor::RGBtoHLS(rgb, &h, &l, &s);
    // The same three values go to both conversions below, with no limit to the range a hue or a
    // fraction would have.
    const double d1 = Double(in), d2 = Double(in), d3 = Double(in);
    FCColor::HSVtoRGB(d1, d2, d3);
    FCColor::HLStoRGB(d1, d2, d3);
    double fx = Double(in), fy = Double(in);
    const tagRGBQUAD four[4] = {Colour(in), Colour(in), Colour(in), Colour(in)};
    // The flag is the lowest bit of v, which is also the lowest bit of the first byte of rgb.
    FCColor::Get_Bilinear_Pixel(fx, fy, v & 1, four);
}

// Does nothing when called; it lets effects run with a progress object as well as with null.
class Progress : public ImageProgress {
public:
    void Start() override {}
    void Reserved() override {}
    void SetProgress(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CapIsaByLastByte(data, size);
    FuzzInput in(data, size);
    // One first byte in eight takes the helpers and makes no images. An empty input reads as 0 and
    // goes this way too.
    if (in.Take<uint8_t>() % 8 == 0) {
        RunColourHelpers(in);
        return 0;
    }
    DibImage* image = MakeImage(in);
    // The planes are drawn independently of the image and of each other, so sizes and depths can
    // disagree.
    const Planes planes{MakeImage(in), MakeImage(in), MakeImage(in)};
    // Each bit switches one step, except that 64 is only an argument of the expansion under 32.
    // For example 0x28 runs the effect twice and then expands the frame.
    const uint8_t flags = in.Take<uint8_t>();
    // The effect lives only inside this block, so it is gone before the planes it may point to are
    // destroyed. A null effect skips the block, but the later steps still run.
    if (auto effect = MakeEffect(in, planes)) {
        if (flags & 1) {
            const tagRECT rect = Rect(in);
            effect->SetProcessRect(&rect);
        }
        if (flags & 2) effect->SetBackupImage(AsObj(planes.red));
        Progress progress;
        SinglePixelProcessProc(image, *effect, (flags & 4) ? &progress : nullptr);
        // Reuses the same effect object on the already processed image, so any state kept from the
        // first run is exercised.
        if (flags & 8) SinglePixelProcessProc(image, *effect, nullptr);
    }
    if (flags & 16) ConvertGrayImage2(image);
    if (flags & 32) {
        // The rectangle serves as four separate margins, each -32 to 31, which keeps the expanded
        // image small.
        const tagRECT margins = Rect(in);
        rastrelle::ExpandImageFrame(*image, flags & 64, margins.left, margins.top, margins.right, margins.bottom);
    }
    if (flags & 128) rastrelle::CopyAlphaChannel(*image, planes.green);
    DIDestroy(planes.blue);
    DIDestroy(planes.green);
    DIDestroy(planes.red);
    DIDestroy(image);
    return 0;
}
