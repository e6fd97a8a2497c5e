// Software geometry of 32-bit images: nearest-neighbour stretch, rotation by whole degrees,
// the sampler behind the smooth rotation, and the quadrilateral warp with its geometric
// helpers.
//
// Positions count columns from the left and picture rows from the top. The arithmetic is
// exactly the single- and double-precision sequence documented with each function (the
// library is built without contraction into fused multiply-adds), so results are the same
// bit for bit on every build. Cosine and sine of an angle are taken in single precision
// (cosf, sinf of the angle narrowed to float).
//
// An operation that re-creates its destination may be given the same image as destination
// and source: it then samples a copy of the source taken before the destination changes.
#ifndef RASTRELLE_GEOMETRY_H
#define RASTRELLE_GEOMETRY_H

#include <rastrelle/dib_image.h>
#include <rastrelle/export.h>
#include <rastrelle/resample.h>
#include <rastrelle/types.h>

// The four corners of a destination quadrilateral, x to the right and y down from the top
// row: where the source region's top-left, top-right, bottom-right and bottom-left corners go.
// Its edges are top (left-top to right-top), right (right-top to right-bottom), bottom
// (right-bottom to left-bottom) and left (left-bottom to left-top).
struct TRANSFORM_POINTS {
    tagPOINT ptLeftTop;
    tagPOINT ptRightTop;
    tagPOINT ptRightBottom;
    tagPOINT ptLeftBottom;
};
static_assert(sizeof(TRANSFORM_POINTS) == 32, "four 32-bit points");

// ---- Stretch and rotation --------------------------------------------------------------

// Byte channel (0 blue, 1 green, 2 red, 3 alpha) of the 32-bit image at the real position
// (x, y), bilinear in single precision with each interpolation truncated toward zero; linear
// along the last column and the last row. W and H bound the positions; they are taken as at
// most the image's own size. 255 for a position outside [0, W - 1] x [0, H - 1] (NaN
// included), a channel other than 0 to 3, or an image that is not 32-bit.
RASTRELLE_API int Interpolation(DibImage& image, long W, long H, float x, float y, int channel);

// Nearest-neighbour stretch of a 32-bit source to newW x newH: destination pixel (c, r) is
// source pixel (c * W / newW, r * H / newH). 0 for a source that is empty or not 32-bit
// (destination untouched) or a destination that cannot take the new geometry; otherwise 1,
// also for a size of 0.
RASTRELLE_API int Stretch(DibImage& dst, DibImage& src, int newW, int newH);
// The same as Stretch.
RASTRELLE_API int StretchSmooth(DibImage& dst, DibImage& src, int newW, int newH);

// Turns a 32-bit source by angle degrees, clockwise on display for a positive angle, into a
// destination sized to the turned picture measured between the centres of its extreme
// pixels (a 100 x 100 source turned by 0 gives 98 x 98). Rotate picks the nearest pixel and
// writes 255, 255, 255, 0 outside the source; RotateSmooth samples each channel with
// Interpolation and writes 255 in all four bytes outside. 0 for a source that is empty or
// not 32-bit, or a destination that cannot take the new geometry; otherwise 1, also when the
// new size is 0.
RASTRELLE_API int Rotate(DibImage& dst, DibImage& src, int angle);
RASTRELLE_API int RotateSmooth(DibImage& dst, DibImage& src, int angle);

// Handle forms: 0 if either handle is null, else the result of Rotate or RotateSmooth.
RASTRELLE_API int DIRotate(void* dst, void* src, int angle);
RASTRELLE_API int DIRotateSmooth(void* dst, void* src, int angle);

// ---- Quadrilateral warp ----------------------------------------------------------------

// Warps the source region (srcX, srcY, w, h; -1 for the source's width or height) onto the
// quadrilateral points of the destination. Every destination pixel is written: it samples
// the source bilinearly (double precision) at its distances from the quadrilateral's left and
// top edges, scaled by the region's size over the mean edge lengths, so pixels outside the
// quadrilateral show the source beyond the region, and 255, 255, 255, 0 beyond the source.
// When the region reaches the source's bottom row its vertical reach stops one row short.
// 0 for a null image, a negative origin, or images that are not 32-bit; 1 otherwise, also for
// a degenerate quadrilateral or an empty destination, which write nothing.
RASTRELLE_API int ImageTransformBiLiner(DibImage* dst, DibImage const* src, TRANSFORM_POINTS& points,
                                        int srcX, int srcY, int w, int h);

// Endpoint-aligned bilinear resize of src into dst, both 32-bit and sized by the caller:
// destination corners take the source's corners. Writes nothing when dst is less than 2 x 2
// or either image is not 32-bit.
RASTRELLE_API void ResizeBiLiner(DibImage& dst, DibImage const& src);

// Distance of two points.
RASTRELLE_API double Distance(int x1, int y1, int x2, int y2);
// Distance of point (px, py) from the line through (x1, y1) and (x2, y2), by the law of
// cosines; 0 for a zero-length line, never negative.
RASTRELLE_API double Distance(int px, int py, int x1, int y1, int x2, int y2);

// Maps point (px, py) of quadrilateral q0..q3 onto the rectangle whose corners are s0..s3
// (both left-top, right-top, right-bottom, left-bottom) by the warp's distance ratios; only
// s0.x, s0.y, s1.x and s3.y are read. A degenerate quadrilateral gives infinite or NaN
// results as they come. Returns 1.
RASTRELLE_API int RectangleTransF(tagPOINT& s0, tagPOINT& s1, tagPOINT& s2, tagPOINT& s3, tagPOINT& q0,
                                  tagPOINT& q1, tagPOINT& q2, tagPOINT& q3, int px, int py, double& outX,
                                  double& outY);
// Integer variant by the ratios of opposite edge distances, truncated toward zero; (0, 0) for
// a point on any edge's line. Returns 1.
RASTRELLE_API int RectangleTrans(tagPOINT& s0, tagPOINT& s1, tagPOINT& s2, tagPOINT& s3, tagPOINT& q0,
                                 tagPOINT& q1, tagPOINT& q2, tagPOINT& q3, int px, int py, int& outX, int& outY);

// Real roots of a * x^2 - b * x + c = 0: returns 0 (nothing written), 1 (root1) or 2 (root1
// the larger for a > 0). a = 0 gives infinite or NaN roots as they come.
RASTRELLE_API int Equation(int a, int b, int c, double& root1, double& root2);

// Raises width and height to cover every corner (x + 1, y + 1).
RASTRELLE_API void GetTransformSize(TRANSFORM_POINTS& points, int& width, int& height);

// Placeholders kept for hosts built against them: they transform nothing and return 1
// (DITransform 0 for null points). Their integer outputs are set to 0.
RASTRELLE_API int DITransform(void* dst, void* src, TRANSFORM_POINTS* points, int srcX, int srcY, int w, int h,
                              IMAGE_INTERPOLATION mode);
RASTRELLE_API int ImageTransform(DibImage* dst, DibImage const* src, TRANSFORM_POINTS& points, int srcX,
                                 int srcY, int w, int h, IMAGE_INTERPOLATION mode);
RASTRELLE_API int Equation(int a1, int b1, int c1, int d1, int e1, int a2, int b2, int c2, int d2, int e2,
                           int& x, int& y);
RASTRELLE_API int TransXY(tagPOINT& s0, tagPOINT& s1, tagPOINT& s2, tagPOINT& s3, tagPOINT& q0, tagPOINT& q1,
                          tagPOINT& q2, tagPOINT& q3, int px, int py, int& outX, int& outY);

#endif
