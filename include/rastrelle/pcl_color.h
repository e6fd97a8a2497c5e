// Colour arithmetic of the pixel-processing library: conversions between RGB and the CMYK,
// HSV and HLS models, the alpha-weighted bilinear blend of four pixels, and the composition
// of one colour with alpha over another.
//
// H, S, V and L are doubles from 0 to 1; a hue of 0 is red, 1/3 green, 2/3 blue, and 1 is
// the same hue as 0. CMYK components are 0 to 255 for colours that come from bytes.
#ifndef RASTRELLE_PCL_COLOR_H
#define RASTRELLE_PCL_COLOR_H

#include <rastrelle/export.h>
#include <rastrelle/types.h>

class RASTRELLE_API FCColor {
public:
    static void RGBtoCMYK(const tagRGBTRIPLE& rgb, int* c, int* m, int* y, int* k);
    // Components outside 0 to 255 wrap.
    static tagRGBTRIPLE CMYKtoRGB(int c, int m, int y, int k);

    static void RGBtoHSV(const tagRGBTRIPLE& rgb, double* H, double* S, double* V);
    // A hue outside 0 to 1 is taken by whole turns into it, except that hues a little
    // below 0 (above -1/6) stay in red's sector.
    static tagRGBTRIPLE HSVtoRGB(const double& H, const double& S, const double& V);

    static void RGBtoHLS(const tagRGBTRIPLE& rgb, double* H, double* L, double* S);
    // Channels are clamped to 0 to 255; with L = 1 rounding can leave a channel at 254.
    static tagRGBTRIPLE HLStoRGB(const double& H, const double& L, const double& S);

    // Blends pixels[0] (the integer position), pixels[1] (its right neighbour), pixels[2]
    // (the next row) and pixels[3] (diagonal), weighting the right column by the fraction of
    // fx and the next row by the fraction of fy. Both are rewritten to their fractions in
    // 0 to 1. Without hasAlpha every pixel counts as opaque. A blended alpha of 0 gives
    // transparent white.
    static tagRGBQUAD Get_Bilinear_Pixel(double& fx, double& fy, unsigned int hasAlpha, const tagRGBQUAD* pixels);

    // Lays c2 with alpha a2 over c1 with alpha a1 (both 0 to 255; the colours' own alpha
    // bytes are not read) into out, which may be c1 or c2 itself.
    static void CombineAlphaPixel(tagRGBQUAD* out, const tagRGBQUAD& c1, int a1, const tagRGBQUAD& c2, int a2) {
        if (a1 == 0 && a2 == 0) {
            *out = tagRGBQUAD{255, 255, 255, 0};
            return;
        }
        if (a2 == 0) {
            SetColour(out, c1, a1);
            return;
        }
        if (a1 == 0 || a2 == 255) {
            SetColour(out, c2, a2);
            return;
        }
        const int weight1 = a1 * 255 - a1 * a2;
        const int weight2 = a2 * 255;
        const int total = (a1 + a2) * 255 - a1 * a2;
        out->rgbBlue = static_cast<uint8_t>((c1.rgbBlue * weight1 + c2.rgbBlue * weight2) / total);
        out->rgbGreen = static_cast<uint8_t>((c1.rgbGreen * weight1 + c2.rgbGreen * weight2) / total);
        out->rgbRed = static_cast<uint8_t>((c1.rgbRed * weight1 + c2.rgbRed * weight2) / total);
        out->rgbReserved = static_cast<uint8_t>(total / 255);
    }

    // Writable, and never read by the library.
    static tagRGBQUAD crBlack;
    static tagRGBQUAD crWhite;

private:
    static void SetColour(tagRGBQUAD* out, const tagRGBQUAD& colour, int alpha) {
        out->rgbBlue = colour.rgbBlue;
        out->rgbGreen = colour.rgbGreen;
        out->rgbRed = colour.rgbRed;
        out->rgbReserved = static_cast<uint8_t>(alpha);
    }
};

#endif
