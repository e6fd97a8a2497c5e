// Software resampling of pixel buffers described by plane descriptors.
//
// Every kernel copies the region of interest of a source buffer into the region of a
// destination buffer, scaled to the destination region's size, in 12-bit fixed point:
// step = (source size - 1) * 4096 / (destination size - 1), truncating; destination index k
// samples source position k * step, its integer part from the region's origin and its low
// 12 bits as the weight of the next sample. Every division truncates.
//
// Bitmaps (the 32-bit kernels, DIB_ResizeBiLiner8, the alpha and mask kernels) are stored
// bottom-up: picture row y, counted from the top, starts at pBits + (nHeight - 1 - y) * nPitch.
// Planes (DIB_ResizeConvolve, DIB_ResizeNear8 and the video-plane kernels) are top-down: row y
// starts at pBits + y * nPitch, one byte per sample.
//
// Caller contract: regions must lie inside their buffers. The kernels refuse (return 0,
// write nothing) null buffers, negative region origins, regions ending beyond the int range,
// the sizes each one names, and calls whose column tables cannot be allocated; they do not
// compare regions with nWidth, nHeight or nPitch. Source and destination must not overlap.
// Source first, destination second, everywhere.
#ifndef RASTRELLE_RESAMPLE_H
#define RASTRELLE_RESAMPLE_H

#include <rastrelle/export.h>

#include <cstddef>

// One plane or bitmap with a region of interest.
struct IMG_PARAM {
    unsigned char* pBits;  // first byte of the buffer (bottom row for bitmaps, top row for planes)
    int nWidth;            // width of the whole image; no kernel reads it
    int nHeight;           // height of the whole image; bottom-up kernels find rows with it
    int nPitch;            // bytes from one stored row to the next
    int nBitCount;         // bits per pixel
    int nRoiX;             // left column of the region
    int nRoiY;             // top row of the region, counted from the top of the picture
    int nRoiWidth;
    int nRoiHeight;
};

static_assert(sizeof(IMG_PARAM) == 40, "a pointer followed by eight 32-bit integers");
static_assert(offsetof(IMG_PARAM, nWidth) == 8 && offsetof(IMG_PARAM, nRoiHeight) == 36,
              "the integers follow the pointer without padding");

// Resampling mode. Dispatchers refuse (0) every value they do not offer, so the type holds
// any int a host may pass.
enum IMAGE_INTERPOLATION : int {
    INTERP_DEFAULT = 0,   // bilinear
    INTERP_NEAREST = 1,
    INTERP_BILINEAR = 2,
    INTERP_CONVOLVE = 3,  // DIB_ResizeConvolve, where a dispatcher offers it
};

// --- 32-bit bitmaps ---------------------------------------------------------------------

// Modes 0 and 2: DIB_ResizeBiLiner; 1: DIB_ResizeNear; 3: DIB_ResizeConvolve(src, dst, 0) on
// the buffers as byte planes. Any other mode: 0.
RASTRELLE_API int ImageResize(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode);

// Bottom-up 32-bit regions. The last destination column is sampled from the source region's
// last column (nearest in y), the last row from its last row (nearest in x). Refused: a null
// buffer, a destination region below 2 x 2, an empty source region, a bit count other than 32.
RASTRELLE_API int DIB_ResizeNear(const IMG_PARAM& src, IMG_PARAM& dst);
// Blue, green and red bilinear; alpha from the upper-left of the four samples.
RASTRELLE_API int DIB_ResizeBiLiner(const IMG_PARAM& src, IMG_PARAM& dst);

// Top-down byte planes, whatever nBitCount says. Rows of the destination region are bilinear
// (the last one nearest in x, ending on the source region's bottom-right sample); the bytes
// of those rows outside the region are set to 16. nReserved is not read.
RASTRELLE_API int DIB_ResizeConvolve(const IMG_PARAM& src, IMG_PARAM& dst, int nReserved);

// 1.0 when angle is a multiple of 180, else the region's smaller side over its larger one.
RASTRELLE_API double CalcResizeScaleforRotate(const IMG_PARAM& param, int angle);

// --- 8-bit regions ----------------------------------------------------------------------

// Modes 0 and 2: DIB_ResizeBiLiner8; 1: DIB_ResizeNear8; any other: 0.
RASTRELLE_API int ImageResize8(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode);
// Bottom-up, one byte per pixel, bilinear with the exact last row and column.
RASTRELLE_API int DIB_ResizeBiLiner8(const IMG_PARAM& src, IMG_PARAM& dst);
// Top-down, one byte per pixel, through index tables rounded to the nearest sample; the last
// column and row come from the source region's last ones.
RASTRELLE_API int DIB_ResizeNear8(const IMG_PARAM& src, IMG_PARAM& dst);

// --- Compositing onto 32-bit bitmaps ------------------------------------------------------

// DIB_AlphaResizeBiLiner(src, dst); mode is not read.
RASTRELLE_API int ImageAlphaResize(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode);
// Scales a 32-bit source and composites it over the destination by the source's alpha
// (straight alpha): channel = (channel * (255 - a) + value * a) / 255, alpha = a + alpha * (255 - a) / 255.
RASTRELLE_API int DIB_AlphaResizeBiLiner(const IMG_PARAM& src, IMG_PARAM& dst);
// StretchMaskResizeBiLiner(mask, dst).
RASTRELLE_API int ImageStretchMask(const IMG_PARAM& mask, IMG_PARAM& dst);
// Multiplies the destination's alpha by the bilinear mask (the last byte of each mask pixel);
// a mask value of 0 clears the pixel.
RASTRELLE_API int StretchMaskResizeBiLiner(const IMG_PARAM& mask, IMG_PARAM& dst);
// Replaces the destination's alpha by the nearest mask byte (byte x of the row for pixel x);
// a mask value of 0 clears the pixel.
RASTRELLE_API int StretchMaskResizeNear(const IMG_PARAM& mask, IMG_PARAM& dst);

// --- Video planes -------------------------------------------------------------------------

// Luma: modes 0 and 2 DIB_ResizeBiLinerY, 1 DIB_ResizeNearY, 3 DIB_ResizeConvolve; other: 0.
RASTRELLE_API int ImageResizeY(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode, int nReserved);
// Chroma: modes 0 and 2 DIB_ResizeBiLinerUV, 1 DIB_ResizeNearUV; other (3 included): 0.
RASTRELLE_API int ImageResizeUV(const IMG_PARAM& src, IMG_PARAM& dst, IMAGE_INTERPOLATION mode);

// Luma kernels; bytes of the region's rows outside the region are set to 16 (video black).
RASTRELLE_API int DIB_ResizeBiLinerY(const IMG_PARAM& src, IMG_PARAM& dst, int nReserved);
RASTRELLE_API int DIB_ResizeNearY(const IMG_PARAM& src, IMG_PARAM& dst, int nReserved);
// Average of the four samples at this and the next position on each axis.
RASTRELLE_API int DIB_ResizeBiLinerY_Simulate(const IMG_PARAM& src, IMG_PARAM& dst);

// Half-resolution chroma planes whose regions are given in luma units.
RASTRELLE_API int DIB_ResizeNearUV(const IMG_PARAM& src, IMG_PARAM& dst);
RASTRELLE_API int DIB_ResizeBiLinerUV(const IMG_PARAM& src, IMG_PARAM& dst);

// Frames: one descriptor per frame (region in luma units) plus a pointer and pitch per plane;
// a plane its kernel refuses is left as it was. 0 when the destination region is below 2 x 2
// or every plane was refused, else 1. Mode 3 resizes the chroma planes bilinear.
RASTRELLE_API int ImageResizeYV12(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                                  unsigned char* pSrcPlane2, int nSrcPitch0, int nSrcPitch1, int nSrcPitch2,
                                  const IMG_PARAM& dst, unsigned char* pDstPlane0, unsigned char* pDstPlane1,
                                  unsigned char* pDstPlane2, int nDstPitch0, int nDstPitch1, int nDstPitch2,
                                  IMAGE_INTERPOLATION mode, int nReserved);
// Four full-resolution planes, each through ImageResizeY.
RASTRELLE_API int ImageResizeYV444(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                                   unsigned char* pSrcPlane2, unsigned char* pSrcPlane3, int nSrcPitch0,
                                   int nSrcPitch1, int nSrcPitch2, int nSrcPitch3, const IMG_PARAM& dst,
                                   unsigned char* pDstPlane0, unsigned char* pDstPlane1, unsigned char* pDstPlane2,
                                   unsigned char* pDstPlane3, int nDstPitch0, int nDstPitch1, int nDstPitch2,
                                   int nDstPitch3, IMAGE_INTERPOLATION mode);

// Frame operations that do nothing and return 1.
RASTRELLE_API int ImageRotateYV12(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                                  unsigned char* pSrcPlane2, int nSrcPitch0, int nSrcPitch1, int nSrcPitch2,
                                  const IMG_PARAM& dst, unsigned char* pDstPlane0, unsigned char* pDstPlane1,
                                  unsigned char* pDstPlane2, int nDstPitch0, int nDstPitch1, int nDstPitch2,
                                  IMAGE_INTERPOLATION mode, int nReserved);
RASTRELLE_API int ImageDragYUV(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                               unsigned char* pSrcPlane2, int nSrcPitch0, int nSrcPitch1, int nSrcPitch2,
                               const IMG_PARAM& dst, unsigned char* pDstPlane0, unsigned char* pDstPlane1,
                               unsigned char* pDstPlane2, int nDstPitch0, int nDstPitch1, int nDstPitch2,
                               IMAGE_INTERPOLATION mode, int nReserved);
RASTRELLE_API int ImageRotateResizeYUV(const IMG_PARAM& src, unsigned char* pSrcPlane0, unsigned char* pSrcPlane1,
                                       unsigned char* pSrcPlane2, int nSrcPitch0, int nSrcPitch1, int nSrcPitch2,
                                       const IMG_PARAM& dst, unsigned char* pDstPlane0, unsigned char* pDstPlane1,
                                       unsigned char* pDstPlane2, int nDstPitch0, int nDstPitch1, int nDstPitch2,
                                       IMAGE_INTERPOLATION mode, int nReserved);

#endif
