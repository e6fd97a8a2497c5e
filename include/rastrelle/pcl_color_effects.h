// Point effects of the pixel-processing library: each new pixel depends only on the pixel's
// old value, fixed parameters and, for the noise effects and the halftone, a draw from the
// C library's rand() (which the library never seeds) or the pixel's position. Run them with
// SinglePixelProcessProc. Bytes 0, 1, 2 of a pixel are blue, green, red and byte 3 of a
// 32-bit pixel is alpha; only the effects that say so write alpha. The grey level of a pixel
// is (30 R + 59 G + 11 B) / 100, and a clamped value is one limited to 0..255.
#ifndef RASTRELLE_PCL_COLOR_EFFECTS_H
#define RASTRELLE_PCL_COLOR_EFFECTS_H

#include <rastrelle/pcl_image.h>

// Channel flags of the lookup-table effects; any combination of the three bits.
enum IMAGE_CHANNEL : int {
    CHANNEL_RED = 1,
    CHANNEL_GREEN = 2,
    CHANNEL_BLUE = 4,
    CHANNEL_RGB = 7,
};

// Fills blue, green and red with a colour and, on 32-bit images unless alpha is -1, writes
// the low byte of alpha. The rectangle is copied; null means the whole image.
class RASTRELLE_API FCPixelFillColor : public FCSinglePixelProcessBase {
public:
    FCPixelFillColor(tagRGBQUAD crFill, int nAlpha, tagRECT* pRect);
    ~FCPixelFillColor() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    tagRGBQUAD m_crFill;
    int m_nAlpha;
    int m_bFillAlpha;
};

// Writes the low byte of an alpha value into every pixel of a 32-bit image.
class RASTRELLE_API FCPixelSetAlphaValue : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelSetAlphaValue(int nAlpha);
    ~FCPixelSetAlphaValue() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nAlpha;
};

// Lays a colour, its alpha byte being its opacity, over every pixel of a 32-bit image.
class RASTRELLE_API FCPixelCombineColor : public FCSinglePixelProcessBase {
public:
    explicit FCPixelCombineColor(tagRGBQUAD crCombine);
    ~FCPixelCombineColor() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    tagRGBQUAD m_crCombine;
};

class RASTRELLE_API FCPixelInvert : public FCSinglePixelProcessBase {
public:
    FCPixelInvert();
    ~FCPixelInvert() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

class RASTRELLE_API FCPixelGrayscale : public FCSinglePixelProcessBase {
public:
    FCPixelGrayscale();
    ~FCPixelGrayscale() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// White where the grey level is above the level, else black.
class RASTRELLE_API FCPixelThreshold : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelThreshold(int nLevel);
    ~FCPixelThreshold() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nLevel;
};

// Inverts each colour channel at or above the threshold.
class RASTRELLE_API FCPixelSolarize : public FCSinglePixelProcessBase {
public:
    explicit FCPixelSolarize(int nThreshold);
    ~FCPixelSolarize() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nThreshold;
};

// Black and white by an 8 x 8 ordered dither of the grey level.
class RASTRELLE_API FCPixelHalftoneM3 : public FCSinglePixelProcessBase {
public:
    FCPixelHalftoneM3();
    ~FCPixelHalftoneM3() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// Tones the picture in the hue and saturation of a colour: the grey level picks the colour
// of that lightness, scaled by the grey level once more.
class RASTRELLE_API FCPixelColorTone : public FCSinglePixelProcessBase {
public:
    explicit FCPixelColorTone(tagRGBQUAD& crTone);
    ~FCPixelColorTone() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_RedLUT[256];
    int m_GreenLUT[256];
    int m_BlueLUT[256];
};

// Scales hue and saturation by percentages (100 leaves them; negatives count as 0). The hue
// is scaled, not rotated.
class RASTRELLE_API FCPixelHueSaturation : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    FCPixelHueSaturation(int nHuePercent, int nSatPercent);
    ~FCPixelHueSaturation() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nHuePercent;
    int m_nSatPercent;
};

// Adds uniform noise of amplitude level to each colour channel (three draws per pixel).
class RASTRELLE_API FCPixelAddNoise : public FCSinglePixelProcessBase {
public:
    explicit FCPixelAddNoise(int nLevel);
    ~FCPixelAddNoise() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nLevel;
};

// Adds grey, roughly normal noise of strength level percent (four draws per pixel).
class RASTRELLE_API FCPixelNoisify : public FCSinglePixelProcessBase {
public:
    explicit FCPixelNoisify(int nLevel);
    ~FCPixelNoisify() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    // Mean 0, standard deviation 1, within about +-3.4641.
    double GenGauss() const;

protected:
    int m_nLevel;
};

// Reduces each colour channel to a number of evenly spaced levels.
class RASTRELLE_API FCPixelPosterize : public FCSinglePixelProcessBase {
public:
    explicit FCPixelPosterize(int nLevels);
    ~FCPixelPosterize() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nLevels;
};

// Adds an offset to each colour channel; offsets are kept within -255..255.
class RASTRELLE_API FCPixelAdjustRGB : public FCSinglePixelProcessBase {
public:
    FCPixelAdjustRGB(int nRed, int nGreen, int nBlue);
    ~FCPixelAdjustRGB() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nRed;
    int m_nGreen;
    int m_nBlue;
};

// Maps the selected channels through a 256-entry table that InitLUTtable fills at the start
// of every run.
class RASTRELLE_API FCPixelLUTRoutine : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelLUTRoutine(IMAGE_CHANNEL nChannel);
    ~FCPixelLUTRoutine() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    virtual void InitLUTtable() = 0;

protected:
    int m_LUT[256];
    int m_bRed;
    int m_bGreen;
    int m_bBlue;
};

// Scales channels by a percentage (negatives count as 0).
class RASTRELLE_API FCPixelBrightness : public FCPixelLUTRoutine {
public:
    FCPixelBrightness(int nPercent, IMAGE_CHANNEL nChannel);
    ~FCPixelBrightness() override;
    void InitLUTtable() override;

protected:
    int m_nPercent;
};

// Scales the distance of channels from 128 by a percentage (negatives count as 0).
class RASTRELLE_API FCPixelContrast : public FCPixelLUTRoutine {
public:
    FCPixelContrast(int nPercent, IMAGE_CHANNEL nChannel);
    ~FCPixelContrast() override;
    void InitLUTtable() override;

protected:
    int m_nPercent;
};

// 255 (v / 255)^(1 / gamma); a gamma of 0 or less (or not a number) gives black.
class RASTRELLE_API FCPixelGamma : public FCPixelLUTRoutine {
public:
    FCPixelGamma(double fGamma, IMAGE_CHANNEL nChannel);
    ~FCPixelGamma() override;
    void InitLUTtable() override;

protected:
    double m_fExponent;
    double m_fScale;
};

#endif
