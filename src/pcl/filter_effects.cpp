/*
 * Turns a filter request into the per-pixel effect object that carries it out. MakeFilterEffect
 * picks the class by identifier and converts the request's integers to the units the constructor
 * takes, using the small helpers for percentages and tones. The caller owns the result and must be
 * ready for null.
 */
#include "pcl/filter_effects.h"

#include <rastrelle/pcl_color_effects.h>
#include <rastrelle/pcl_geometric_effects.h>
#include <rastrelle/pcl_gradient_effects.h>
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/pixel_access.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numbers>

namespace rastrelle {

namespace {

inline constexpr double kTurnInRadians = 2 * std::numbers::pi;
inline constexpr double kTurnInDegrees = 360.0;
inline constexpr double kPercent = 100.0;
inline constexpr int kUnchanged = 100;
inline constexpr tagRGBQUAD kRadialCentre{255, 255, 255, 0};  // white
inline constexpr tagRGBQUAD kRadialRim{255, 0, 0, 0};        // blue
// In blue, green, red order: red 109, green 90, blue 0.
inline constexpr tagRGBQUAD kSepiaTone{0, 90, 109, 0};

// A change in percent as the absolute percentage; beyond the int range it stays at the limit.
int PercentOf(int change) {
    // A change of 20 becomes 120 and -100 becomes 0. The sum is formed in 64 bits, so a change
    // near INT_MAX is clamped instead of overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{change} + kUnchanged, INT_MIN, INT_MAX));
}

// Blue, green and red from the low bytes of three fields.
tagRGBQUAD ToneOf(int red, int green, int blue) {
    // The arguments come red first but the structure starts with blue. Values wrap to a byte: 256
    // becomes 0 and -1 becomes 255.
    return tagRGBQUAD{static_cast<uint8_t>(blue), static_cast<uint8_t>(green), static_cast<uint8_t>(red), 0};
}

std::unique_ptr<FCSinglePixelProcessBase> MakeTone(tagRGBQUAD tone) { return std::make_unique<FCPixelColorTone>(tone); }

}  // namespace

// Relies on the effect identifiers lying between these two constants, both included; a new effect
// outside them would not be recognised.
bool IsEffectFilter(int id) { return id >= FILTER_INVERT && id <= FILTER_SOLIDFRAME; }

std::unique_ptr<FCSinglePixelProcessBase> MakeFilterEffect(const IMAGE_FILTER_PARAM& p, const DibImage& src) {
    switch (p.nFilterID) {
        case FILTER_INVERT: return std::make_unique<FCPixelInvert>();
        case FILTER_GRAYSCALE: return std::make_unique<FCPixelGrayscale>();
        case FILTER_THRESHOLD: return std::make_unique<FCPixelThreshold>(p.nValue);
        case FILTER_FLIP: return std::make_unique<FCPixelFlip>();
        case FILTER_FLIPHORZ: return std::make_unique<FCPixelFlipHorz>();
        case FILTER_EMBOSS: return std::make_unique<FCPixelEmboss>(p.nValue);
        case FILTER_SPLASH: return std::make_unique<FCPixelSplash>(p.nValue);
        case FILTER_MOSAIC: return std::make_unique<FCPixelMosaic>(p.nValue);
        case FILTER_OILPAINT: return std::make_unique<FCPixelOilPaint>(p.nValue);
        case FILTER_3DGRID: return std::make_unique<FCPixel3DGrid>(p.nParam1, p.nParam2);
        case FILTER_WHIRLPINCH:
            // Degrees become radians and percent a fraction: 90 and 50 give about 1.571 and 0.5.
            // The constants are doubles, so nothing is lost to integer division.
            return std::make_unique<FCPixelWhirlPinch>(p.nParam1 * kTurnInRadians / kTurnInDegrees, p.nParam2 / kPercent);
        case FILTER_GRADIENTRADIAL:
            // The only effect that needs src: its rectangle spans the image, so the factor is 1 at
            // the middle of each edge, and the corners, at about 1.414, clamp to the rim colour.
            return std::make_unique<FCPixelGradientRadial>(tagRECT{0, 0, ImageWidth(src), ImageHeight(src)},
                                                           kRadialCentre, kRadialRim, REPEAT_CLAMP);
        case FILTER_GAMMA:
            // The gamma is a whole number here, so 1 is the smallest accepted.
            if (p.nValue < 1) return nullptr;
            return std::make_unique<FCPixelGamma>(static_cast<double>(p.nValue), CHANNEL_RGB);
        case FILTER_ROTATE90: return std::make_unique<FCPixelRotate90>();
        case FILTER_RIBBON: return std::make_unique<FCPixelRibbon>(p.nParam1, p.nParam2);
        case FILTER_HALFTONE: return std::make_unique<FCPixelHalftoneM3>();
        case FILTER_BRIGHTNESS: return std::make_unique<FCPixelBrightness>(PercentOf(p.nParam1), CHANNEL_RGB);
        case FILTER_CONTRAST: return std::make_unique<FCPixelContrast>(PercentOf(p.nParam1), CHANNEL_RGB);
        case FILTER_COLORTONE: return MakeTone(ToneOf(p.nParam1, p.nParam2, p.nParam3));
        case FILTER_HUESATURATION: return std::make_unique<FCPixelHueSaturation>(p.nParam1, p.nParam2);
        case FILTER_HALO: return std::make_unique<FCPixelCreateHalo>(p.nValue, p.nParam1, p.nParam2);
        case FILTER_SEPIA: return MakeTone(kSepiaTone);
        case FILTER_SOLIDFRAME: return std::make_unique<FCPixelSolidFrame>(p.nParam1, p.nParam2);
        default: return nullptr;
    }
}

}  // namespace rastrelle
