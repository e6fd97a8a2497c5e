// Gradient fills of the pixel-processing library. Each pixel of the process rectangle gets
// the colour between a start and an end colour that a factor of its position selects: 0
// gives the start colour, 1 the end colour. Only blue, green and red are written; the image's
// alpha and the colours' alpha bytes are never used. Run them with SinglePixelProcessProc
// over 24- and 32-bit images.
#ifndef RASTRELLE_PCL_GRADIENT_EFFECTS_H
#define RASTRELLE_PCL_GRADIENT_EFFECTS_H

#include <rastrelle/pcl_image.h>

// How factors outside 0..1 are folded back; any other value uses the factor unchanged, and
// then a channel that leaves 0..255 is written as its low byte.
enum REPEAT_MODE : int {
    REPEAT_CLAMP = 0,   // limited to 0..1
    REPEAT_WRAP = 1,    // 0 -> 1, 0 -> 1, ...
    REPEAT_MIRROR = 2,  // 0 -> 1 -> 0 -> 1 ...
};

class RASTRELLE_API FCPixelGradientBase : public FCSinglePixelProcessBase {
public:
    FCPixelGradientBase(tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat);
    ~FCPixelGradientBase() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    // The factor of position (x, y), before folding.
    virtual double CalculateFactor(int x, int y) = 0;

protected:
    tagRGBQUAD m_crStart;
    tagRGBQUAD m_crEnd;
    REPEAT_MODE m_nRepeat;
};

// Factor 0 at the rectangle's centre, 1 on its border, the larger of the two axes' distances.
class RASTRELLE_API FCPixelGradientRect : public FCPixelGradientBase {
public:
    FCPixelGradientRect(const tagRECT& rcRect, tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat);
    ~FCPixelGradientRect() override;
    double CalculateFactor(int x, int y) override;

protected:
    double m_fCenterX;
    double m_fCenterY;
    double m_fRadiusX;
    double m_fRadiusY;
};

// Factor 0 at the rectangle's centre, 1 on the ellipse inscribed in it.
class RASTRELLE_API FCPixelGradientRadial : public FCPixelGradientBase {
public:
    FCPixelGradientRadial(const tagRECT& rcRect, tagRGBQUAD crStart, tagRGBQUAD crEnd, REPEAT_MODE nRepeat);
    ~FCPixelGradientRadial() override;
    double CalculateFactor(int x, int y) override;

protected:
    double m_fCenterX;
    double m_fCenterY;
    double m_fRadiusX;
    double m_fRadiusY;
};

// Factor 0 on the line through the start point across the direction to the end point, 1 on
// the parallel line through the end point, and 0 behind the start point.
class RASTRELLE_API FCPixelGradientLine : public FCPixelGradientBase {
public:
    FCPixelGradientLine(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                        REPEAT_MODE nRepeat);
    ~FCPixelGradientLine() override;
    double CalculateFactor(int x, int y) override;

protected:
    // Distance of (x, y) along the direction from the start point, in units of the length.
    RASTRELLE_LOCAL double Projection(int x, int y) const;

    tagPOINT m_ptStart;
    tagPOINT m_ptEnd;
    double m_fDirX;  // unit vector from start to end
    double m_fDirY;
    double m_fLength;
};

// The line gradient mirrored behind the start point.
class RASTRELLE_API FCPixelGradientBiLine : public FCPixelGradientLine {
public:
    FCPixelGradientBiLine(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                          REPEAT_MODE nRepeat);
    ~FCPixelGradientBiLine() override;
    double CalculateFactor(int x, int y) override;
};

// By the angle about the start point: 0 towards the end point, 1 opposite, alike on both
// sides; 0.5 at the start point itself.
class RASTRELLE_API FCPixelGradientConicalSym : public FCPixelGradientLine {
public:
    FCPixelGradientConicalSym(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                              REPEAT_MODE nRepeat);
    ~FCPixelGradientConicalSym() override;
    double CalculateFactor(int x, int y) override;
};

// By the angle about the start point: 0 towards the end point, growing counter-clockwise on
// the screen to 1 after a full turn; 0.5 at the start point itself.
class RASTRELLE_API FCPixelGradientConicalASym : public FCPixelGradientLine {
public:
    FCPixelGradientConicalASym(const tagPOINT& ptStart, const tagPOINT& ptEnd, tagRGBQUAD crStart, tagRGBQUAD crEnd,
                               REPEAT_MODE nRepeat);
    ~FCPixelGradientConicalASym() override;
    double CalculateFactor(int x, int y) override;
};

#endif
