// Effects of the pixel-processing library that read pixels around the current one, draw
// patterns by position, count colours, or split and merge colour channels. Run them with
// SinglePixelProcessProc; unless a class says otherwise they take 24- and 32-bit images and
// write blue, green and red only. A clamped value is one limited to 0..255.
#ifndef RASTRELLE_PCL_NEIGHBOURHOOD_EFFECTS_H
#define RASTRELLE_PCL_NEIGHBOURHOOD_EFFECTS_H

#include <rastrelle/pcl_image.h>

#include <cstdint>
#include <memory>

// Grey relief: clamped((sum of B, G, R here - sum at the right neighbour) / 3 x level + 128);
// the last column of the image is 128.
class RASTRELLE_API FCPixelEmboss : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelEmboss(int nLevel);
    ~FCPixelEmboss() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nLevel;
};

// Replaces the rows of parity nField (0 or 1; other values change nothing) by the
// alpha-weighted mean of the rows above and below; the rectangle's first and last rows stay.
// 32-bit images only.
class RASTRELLE_API FCPixelDeinterlace : public FCSinglePixelProcessBase {
public:
    explicit FCPixelDeinterlace(int nField);
    ~FCPixelDeinterlace() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nField;
};

// Blocks of nBlock x nBlock pixels (0 counts as 1) take the alpha-weighted mean of the block
// as it was; a negative block makes every pixel 0. Other pixels copy their block's origin as
// it now is, so a rectangle that starts inside a block copies that block's unprocessed origin.
// 32-bit images only.
class RASTRELLE_API FCPixelMosaic : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelMosaic(int nBlock);
    ~FCPixelMosaic() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    // The mean of the block whose top-left pixel is (x, y), clipped to img: colour weighted by
    // alpha, alpha over the clipped block's area; 0 in all four bytes for an empty block.
    tagRGBQUAD GetBlockAverage(const FCObjImage* img, int x, int y) const;

protected:
    int m_nBlock;
};

// Median of the nSize x nSize window (1..255), ranked by the blue byte: the pixel takes the
// colour of the middle record in a stable sort, the edges repeated beyond the image.
class RASTRELLE_API FCPixelMedianFilter : public FCSinglePixelProcessBase {
    template <class>
    friend struct rastrelle::RowPath;

public:
    explicit FCPixelMedianFilter(int nSize);
    ~FCPixelMedianFilter() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    void OnLeaveProcess(FCObjImage* img) override;

protected:
    struct WindowRecord {
        tagRGBTRIPLE colour;
        int32_t key;
    };

    int m_nSize;
    int m_nCount;  // m_nSize squared
    std::unique_ptr<WindowRecord[]> m_pWindow;
    std::unique_ptr<FCObjImage> m_pColorCopy;
};

// Oil paint: the most frequent grey level of the (2 radius + 1)-wide window wins (the first to
// reach the highest count on a tie) and the pixel takes the colour of the window pixel at
// which it did. A radius below 1 counts as 1.
class RASTRELLE_API FCPixelOilPaint : public FCSinglePixelProcessBase {
public:
    explicit FCPixelOilPaint(int nRadius);
    ~FCPixelOilPaint() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    void OnLeaveProcess(FCObjImage* img) override;

protected:
    int m_nRadius;
    int m_nLength;
    std::unique_ptr<FCObjImage> m_pGrayImage;
};

// A chequerboard of cells nCellSize pixels wide (at least 1): the first colour where the sum
// of the cell column and cell row is even.
class RASTRELLE_API FCPixelFillGrid : public FCSinglePixelProcessBase {
public:
    FCPixelFillGrid(tagRGBQUAD crFirst, tagRGBQUAD crSecond, int nCellSize);
    ~FCPixelFillGrid() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    tagRGBQUAD m_crFirst;
    tagRGBQUAD m_crSecond;
    int m_nCellSize;
};

// Raised tiles of nGridSize pixels (at least 3): each tile darker by nDepth (at least 1)
// along its second row and last-but-one column, brighter along its last-but-one row and
// second column.
class RASTRELLE_API FCPixel3DGrid : public FCSinglePixelProcessBase {
public:
    FCPixel3DGrid(int nGridSize, int nDepth);
    ~FCPixel3DGrid() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nGridSize;
    int m_nDepth;
};

// Blinds of nWidth pixels (2..the image's larger side) stacked down the image (direction 0)
// or side by side across it (1; any other value counts as 0), each fading from the picture
// to the blind colour at nOpacity percent (1..100). The fields keep what the caller gave; the
// limits apply to each run.
class RASTRELLE_API FCPixelBlinds : public FCSinglePixelProcessBase {
public:
    FCPixelBlinds(int nDirection, int nWidth, int nOpacity, tagRGBQUAD crBlind);
    ~FCPixelBlinds() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nDirection;
    int m_nWidth;
    int m_nOpacity;
    tagRGBQUAD m_crBlind;

private:
    RASTRELLE_LOCAL int Position(int x, int y) const;

    int m_nRunDirection;
    int m_nRunWidth;
    double m_fRunStep;  // blend weight per pixel of a blind
};

// A grey frame nFrameWidth pixels wide with bevels nBevelWidth wide at its outer and inner
// edges: the outer bevel lit from the top left, the inner one shaded there. The interior
// stays; frame pixels become opaque at 32 bits.
class RASTRELLE_API FCPixelSolidFrame : public FCSinglePixelProcessBase {
public:
    FCPixelSolidFrame(int nFrameWidth, int nBevelWidth);
    ~FCPixelSolidFrame() override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    int m_nFrameWidth;
    int m_nBevelWidth;
};

// Writes blue, green and red into three 8-bit planes of the image's size, which the run
// re-creates (zeroed colour tables); the image stays. The planes belong to the caller; a
// missing plane, a plane that is the image, or one that cannot take the size ends the run
// before any pixel.
class RASTRELLE_API FCPixelSpliteChannel_RGB : public FCSinglePixelProcessBase {
public:
    FCPixelSpliteChannel_RGB(FCObjImage* pRed, FCObjImage* pGreen, FCObjImage* pBlue);
    ~FCPixelSpliteChannel_RGB() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    FCObjImage* m_pRed;
    FCObjImage* m_pGreen;
    FCObjImage* m_pBlue;
};

// Makes the image a 32-bit image of the planes' size from three 8-bit planes of one size,
// with alpha 255. The planes belong to the caller; the image is refused unless all three are
// 8-bit planes of its size.
class RASTRELLE_API FCPixelCombineChannel_RGB : public FCSinglePixelProcessBase {
public:
    FCPixelCombineChannel_RGB(FCObjImage* pRed, FCObjImage* pGreen, FCObjImage* pBlue);
    ~FCPixelCombineChannel_RGB() override;
    bool ValidateColorBits(const FCObjImage* img) override;
    void OnCreateImage(FCObjImage* img) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;

protected:
    FCObjImage* m_pRed;
    FCObjImage* m_pGreen;
    FCObjImage* m_pBlue;
};

// Counts the distinct colours (blue, green and red) of the rectangle into m_nCount, which
// stays readable after the run. A run takes a 16 MB table.
class RASTRELLE_API FCPixelColorsCount : public FCSinglePixelProcessBase {
public:
    FCPixelColorsCount();
    ~FCPixelColorsCount() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override;
    void OnLeaveProcess(FCObjImage* img) override;

    int m_nCount;

protected:
    std::unique_ptr<uint8_t[]> m_pSeen;  // one entry per colour, blue + 256 green + 65536 red
};

// After the run, m_bFound is 1 when some colour does not occur in the rectangle, and then
// m_nKeyColor is the highest such colour, red << 16 | green << 8 | blue.
class RASTRELLE_API FCPixelGetKeyColor : public FCPixelColorsCount {
public:
    FCPixelGetKeyColor();
    ~FCPixelGetKeyColor() override;
    void OnEnterProcess(FCObjImage* img, tagRECT& rect) override;
    void OnLeaveProcess(FCObjImage* img) override;

    int m_bFound;
    int m_nKeyColor;
};

// Converts the image behind the handle in place into an 8-bit grey image of its size (zeroed
// colour table), each byte (b0 + b1 + b2) / 3 of the pixel's first three bytes; 1 when done.
// 0, with the image unchanged, for a null handle, an image that is not 24- or 32-bit, or one
// that cannot take the new geometry.
RASTRELLE_API int ConvertGrayImage2(void* image);

#endif
