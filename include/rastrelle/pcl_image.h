// Image addressing and the per-pixel processor protocol of the pixel-processing library.
//
// An effect derives from FCSinglePixelProcessBase and is run in place by
// SinglePixelProcessProc, which calls, in this order: OnCreateImage, ValidateColorBits, then
// (for an accepted image and a rectangle that is not empty) OnEnterProcess,
// ImageProgress::Start, ProcessPixel for every pixel of the rectangle (rows from the top,
// each row left to right) with ImageProgress::SetProgress after each row, and
// OnLeaveProcess. Positions count columns from the left and picture rows from the top.
#ifndef RASTRELLE_PCL_IMAGE_H
#define RASTRELLE_PCL_IMAGE_H

#include <rastrelle/dib_image.h>
#include <rastrelle/export.h>
#include <rastrelle/types.h>

#include <cstddef>

namespace rastrelle {
// The library's own row-at-a-time forms of its effects. They stand in for ProcessPixel only
// when the processor is an object of the library's class itself, never for a subclass of it,
// so a host's override always runs; effects whose forms read protected fields name it as a
// friend. Nothing a host uses.
template <class Effect>
struct RowPath;
}  // namespace rastrelle

// A DibImage with addressing from the top. It adds no data, and the library hands every
// DibImage that reaches it to these members. A host makes no FCObjImage of its own (the
// image object's constructor and destructor are not exported): it passes images made by
// DICreate wherever an FCObjImage is asked for, planes and targets included.
class RASTRELLE_API FCObjImage : public DibImage {
public:
    FCObjImage() = default;
    // Starts empty and takes a deep copy of src.
    FCObjImage(const FCObjImage& src) : FCObjImage() { DibImage::operator=(src); }
    FCObjImage& operator=(const FCObjImage& src) = default;
    RASTRELLE_LOCAL ~FCObjImage() override;

    // Pixel (x, y), y from the top. Positions are not checked.
    unsigned char* GetBits(int x, int y) const {
        return GetBits(y) + (static_cast<int>(m_pInfo ? m_pInfo->biBitCount : 0) * x) / 8;
    }
    // The first byte of picture row y (the image's m_pBits, null, when it is empty).
    unsigned char* GetBits(int y) const {
        const int height = m_pInfo ? m_pInfo->biHeight : 0;
        return m_pBits + static_cast<std::ptrdiff_t>(height - 1 - y) * GetPitch();
    }

    // Enlarges the image by the four margins, the old picture unscaled at (left, top). With
    // copyEdge the margins come from a nearest-neighbour stretch of the old picture over the
    // whole enlarged image (24- and 32-bit images); otherwise, and at other depths, they are
    // zero. An image that cannot take the new geometry is left as it was.
    RASTRELLE_LOCAL void ExpandFrame(unsigned int copyEdge, int left, int top, int right, int bottom);

    // Writes the alpha bytes of a 32-bit image into alpha, which becomes an 8-bit image of
    // the same size with a zeroed colour table. Nothing happens for another depth, a null
    // target, the image itself, or a target that cannot take that geometry.
    void GetAlphaChannel(FCObjImage* alpha) const;
};

// The host's progress interface. The library calls only Start, once per run of the driver,
// and SetProgress, after each processed row; the second operation is the host's own. No
// call can cancel a run.
class ImageProgress {
public:
    virtual void Start() = 0;
    virtual void Reserved() = 0;
    virtual void SetProgress(int percent) = 0;

protected:
    ~ImageProgress() = default;
};

class RASTRELLE_API FCSinglePixelProcessBase {
public:
    FCSinglePixelProcessBase();
    // Releases the stored rectangle and the backup image.
    virtual ~FCSinglePixelProcessBase();

    // Whether the processor takes the image: by default one with a header and 24 bits per
    // pixel or more.
    virtual bool ValidateColorBits(const FCObjImage* img);
    // May give the image new geometry before it is validated.
    virtual void OnCreateImage(FCObjImage*) {}
    // pixel is the first byte of pixel (x, y) of img.
    virtual void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) = 0;
    // May prepare tables or a backup, re-create the image and change the rectangle, which
    // the driver then clips to the image as it is.
    virtual void OnEnterProcess(FCObjImage*, tagRECT&) {}
    // Releases what the run allocated.
    virtual void OnLeaveProcess(FCObjImage*) {}

    // Stores a copy of rect (right and bottom exclusive); null restores the whole image.
    void SetProcessRect(const tagRECT* rect);
    // Replaces the backup image by a copy of img; null keeps the current backup.
    void SetBackupImage(const FCObjImage* img);

    // Owned by the processor; null when there is none.
    tagRECT* m_pProcessRect;
    FCObjImage* m_pBackupImage;

    FCSinglePixelProcessBase(const FCSinglePixelProcessBase&) = delete;
    FCSinglePixelProcessBase& operator=(const FCSinglePixelProcessBase&) = delete;
};

// Runs proc over img in place; progress may be null. A null img does nothing.
RASTRELLE_API void SinglePixelProcessProc(DibImage* img, FCSinglePixelProcessBase& proc, ImageProgress* progress);

#endif
