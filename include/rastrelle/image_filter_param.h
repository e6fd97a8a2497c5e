// The request record of the filter dispatch (<rastrelle/image_filter.h>) and of the filter
// entry points that take it, with the filter identifiers.
#ifndef RASTRELLE_IMAGE_FILTER_PARAM_H
#define RASTRELLE_IMAGE_FILTER_PARAM_H

#include <cstddef>
#include <cstdint>

// Read only. Which fields a filter reads is listed with each identifier.
struct IMAGE_FILTER_PARAM {
    int32_t nFilterID;       // one of the identifiers below
    int32_t nValue;          // the filter's main amount
    int32_t nAngle;          // degrees
    int32_t nInterpolation;  // resampling mode of the stretch; for the rotation 0 nearest, else smooth
    int32_t nParam1;
    int32_t nParam2;
    int32_t nParam3;
    int32_t nParam4;
};

static_assert(sizeof(IMAGE_FILTER_PARAM) == 32 && offsetof(IMAGE_FILTER_PARAM, nParam4) == 28,
              "eight 32-bit fields without padding");

enum IMAGE_FILTER_ID : int {
    FILTER_ZOOMBLUR = 1,           // nValue: samples per pixel
    FILTER_MOTIONBLUR = 2,         // nValue: length; nParam1: 1 leftwards, else rightwards
    FILTER_GAUSSBLUR = 3,          // nValue: side of the box
    FILTER_SHADOW = 4,             // nValue: opacity percent; nParam1: colour, red in the low byte;
                                   // nParam2: blur size; nParam3, nParam4: offset
    FILTER_INVERT = 300,
    FILTER_GRAYSCALE = 301,
    FILTER_THRESHOLD = 302,        // nValue: level
    FILTER_FLIP = 303,
    FILTER_FLIPHORZ = 304,
    FILTER_EMBOSS = 305,           // nValue: level
    FILTER_SPLASH = 306,           // nValue: block
    FILTER_MOSAIC = 307,           // nValue: block
    FILTER_OILPAINT = 308,         // nValue: radius
    FILTER_3DGRID = 309,           // nParam1: grid size; nParam2: depth
    FILTER_WHIRLPINCH = 310,       // nParam1: whirl in degrees; nParam2: pinch percent
    FILTER_GRADIENTRADIAL = 311,
    FILTER_GAMMA = 312,            // nValue: gamma
    FILTER_ROTATE90 = 313,
    FILTER_RIBBON = 314,           // nParam1, nParam2
    FILTER_HALFTONE = 315,
    FILTER_BRIGHTNESS = 316,       // nParam1: percent change
    FILTER_CONTRAST = 317,         // nParam1: percent change
    FILTER_COLORTONE = 318,        // nParam1, nParam2, nParam3: red, green, blue of the tone
    FILTER_HUESATURATION = 319,    // nParam1: hue percent; nParam2: saturation percent
    FILTER_HALO = 320,             // nValue, nParam1, nParam2
    FILTER_SEPIA = 321,
    FILTER_SOLIDFRAME = 322,       // nParam1: frame width; nParam2: bevel width
    FILTER_STRETCH = 500,          // nInterpolation; nParam1, nParam2: new width and height
    FILTER_ROTATE = 501,           // nAngle; nInterpolation
};

#endif
