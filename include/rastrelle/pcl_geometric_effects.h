// Effects of the pixel-processing library that move pixels instead of recolouring them, and
// two that replace the image by a generated 8-bit mask. Run them with SinglePixelProcessProc.
//
// Pixels move whole: 1, 2, 3 or 4 bytes for 8, 16, 24 or 32 bits per pixel (bit count / 8),
// and nothing moves at depths whose pixels are not 1 to 4 bytes. Effects that read a
// backup copy of the image take it at the start of each run, so the order in which pixels
// are written does not matter to them. The scatter effects draw from the C library's rand(),
// which the library never seeds.
#ifndef RASTRELLE_PCL_GEOMETRIC_EFFECTS_H
#define RASTRELLE_PCL_GEOMETRIC_EFFECTS_H

#include <rastrelle/pcl_image.h>

#include <vector>

// Left-right mirror, in place: each pixel of the left half of the image (whatever the
// rectangle) exchanges with its mirror position in the whole image. Images of 8 bits or more.
class RASTRELLE_API FCPixelFlipHorz : public FCSinglePixelProcessBase {
public:
    FCPixelFlipHorz();
    ~FCPixelFlipHorz() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// The same as FCPixelFlipHorz.
class RASTRELLE_API FCPixelMirror : public FCSinglePixelProcessBase {
public:
    FCPixelMirror();
    ~FCPixelMirror() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// Upside down, in place, from the top half of the image. Images of 8 bits or more.
class RASTRELLE_API FCPixelFlip : public FCSinglePixelProcessBase {
public:
    FCPixelFlip();
    ~FCPixelFlip() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// Clockwise quarter turn: a W x H image becomes H x W (colour table kept) and the whole new
// image is processed; the rectangle only decides whether the run happens. An image that
// cannot take the turned geometry is left as it was. Images of 8 bits or more.
class RASTRELLE_API FCPixelRotate90 : public FCSinglePixelProcessBase {
public:
    FCPixelRotate90();
    ~FCPixelRotate90() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// Anticlockwise quarter turn.
class RASTRELLE_API FCPixelRotate270 : public FCPixelRotate90 {
public:
    FCPixelRotate270();
    ~FCPixelRotate270() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
};

// Each pixel takes a random one of the block of side nBlock (at least 3) around it; edges
// repeat. Two draws per pixel.
class RASTRELLE_API FCPixelSplash : public FCSinglePixelProcessBase {
public:
    explicit FCPixelSplash(int nBlock);
    ~FCPixelSplash() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nHalf;
    int m_nBlock;
};

// Shifts each whole row left or right by a random 0..nMaxShift pixels, filling the gap with
// the row's first (right shift) or last (left shift) pixel. Acts only when the rectangle
// starts at column 0; one or two draws per row. nMaxShift is kept within 0..INT_MAX - 1.
class RASTRELLE_API FCPixelShift : public FCSinglePixelProcessBase {
public:
    explicit FCPixelShift(int nMaxShift);
    ~FCPixelShift() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nMaxShift;
};

// Whirl (radians, -2 pi..2 pi, strongest at the centre) and pinch (-1..1; positive pulls
// content towards the centre) inside the circle about the image's centre, its shorter axis
// stretched to the longer; a bilinear read of the unchanged image. Pixels on or outside the
// circle are not written.
class RASTRELLE_API FCPixelWhirlPinch : public FCSinglePixelProcessBase {
public:
    FCPixelWhirlPinch(double fWhirl, double fPinch);
    ~FCPixelWhirlPinch() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    // For (x, y) strictly inside the circle: true, with (u, v) the source position (the
    // position itself where the formula has no finite value). Otherwise false, with u = x
    // and v = y.
    bool calc_undistorted_coords(int x, int y, double& u, double& v) const;

protected:
    double m_fWhirl;
    double m_fPinch;
    double m_fCenterX;
    double m_fCenterY;
    double m_fScaleX;
    double m_fScaleY;
    double m_fRadius;
};

// A band of the picture, H - amp rows high (amp = swing percent of 3/4 of the height),
// waving with nFrequency / 20 periods across the width; all bytes 0 above and below it.
class RASTRELLE_API FCPixelRibbon : public FCSinglePixelProcessBase {
public:
    FCPixelRibbon(int nSwing, int nFrequency);
    ~FCPixelRibbon() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nSwing;
    int m_nFrequency;
    std::vector<int> m_ColumnShift;  // downward source offset of each column
};

// The picture as if wrapped round a cylinder seen from the front: the middle column stays,
// columns towards the edges sample ever faster, and the outermost repeat the edge columns.
class RASTRELLE_API FCPixelCylinder : public FCSinglePixelProcessBase {
public:
    FCPixelCylinder();
    ~FCPixelCylinder() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    std::vector<int> m_SourceColumn;  // source column of each column
};

// Replaces any image by a square 8-bit image (zeroed colour table) 2R + 1 pixels wide, R =
// max(nRadius, 1) + 1, holding nInner at the centre and moving linearly to nOuter at
// distance R and beyond; values are rounded and written as their low byte. A size that an
// image cannot have leaves the image as it was.
class RASTRELLE_API FCPixelCreateHalo : public FCSinglePixelProcessBase {
public:
    FCPixelCreateHalo(int nRadius, int nInner, int nOuter);
    ~FCPixelCreateHalo() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    double m_fRadius;
    int m_nInner;
    int m_nOuter;
    int m_nCenterX;
    int m_nCenterY;
};

// Replaces any image by an 8-bit image (zeroed colour table) of the rectangle's size holding
// the inscribed ellipse: 255 where a pixel's centre lies inside, 0 elsewhere. A rectangle
// that an image cannot have leaves the image as it was.
class RASTRELLE_API FCPixelCreateEllipse : public FCSinglePixelProcessBase {
public:
    explicit FCPixelCreateEllipse(const tagRECT& rcEllipse);
    ~FCPixelCreateEllipse() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    tagRECT m_rcEllipse;
    double m_fSemiAxisX;
    double m_fSemiAxisY;
};

#endif
