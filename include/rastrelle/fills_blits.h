// Fills, masks and block transfers: operations that write constant colours or copied bytes
// into an image without arithmetic on colour values.
//
// Colours are packed 32-bit values stored as one little-endian word into a pixel: blue in
// bits 0-7, green 8-15, red 16-23, alpha 24-31. Results are 1 for done (also when nothing was
// left after clipping) and 0 for refused; a refused call leaves the images untouched.
//
// Region arguments, after the two images: x, y (where the region starts in the destination,
// y counted from the top), w, h (its size; exactly -1 stands for the source's width or
// height) and srcX, srcY (where it starts in the source). The region is cut to what lies
// inside both images.
//
// When destination and source are the same image, every operation here gives the result of
// reading the source region before any of it is written.
#ifndef RASTRELLE_FILLS_BLITS_H
#define RASTRELLE_FILLS_BLITS_H

#include <rastrelle/dib_image.h>
#include <rastrelle/export.h>

// Every pixel of a 32-bit image set to colour (alpha included).
RASTRELLE_API int DIFillColor32(void* handle, unsigned int colour);

// The rectangle (x, y, w, h) of a 32-bit image, cut to the image, set to colour; a w or h of
// -1 means the image's width or height. A rectangle that starts at or beyond the right or
// bottom edge, or ends before the left or top edge, is refused; one that ends exactly at the
// left or top edge gives 1.
RASTRELLE_API int DIFillColor32Ex(void* handle, unsigned int colour, int x, int y, int w, int h);

// Checkerboard of cellW x cellH cells over a 32-bit image, colour1 in the top-left cell.
// Cell sizes of 0 or less are refused.
RASTRELLE_API int DIFillPatchColor32(void* handle, int cellW, int cellH, unsigned int colour1, unsigned int colour2);

// Checkerboard whose cell with its top-left corner at (offX, offY) has colour1.
RASTRELLE_API int DIFillPatchColor32Ex(void* handle, int cellW, int cellH, unsigned int colour1, unsigned int colour2,
                                       int offX, int offY);

// The mask operations take a source origin that is not negative and 32-bit destinations.

// Copies the source's alpha bytes into the destination's; both images 32-bit.
RASTRELLE_API int BltMask(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY);

// Applies a mask value m to each destination pixel: 0 clears the whole pixel, anything else
// becomes its alpha. BltMaskEx takes m from a 32-bit mask's alpha byte, BltMaskEx24 from a
// 24-bit mask's blue byte, BltMaskEx8 from an 8-bit mask's index (the colour table is not
// consulted).
RASTRELLE_API int BltMaskEx(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY);
RASTRELLE_API int BltMaskEx24(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY);
RASTRELLE_API int BltMaskEx8(DibImage* dst, const DibImage* mask, int x, int y, int w, int h, int srcX, int srcY);

// Copies the source region's bytes into the destination, for images of one bit count; the
// source origin may be negative. Below 8 bits per pixel whole bytes are copied at truncated
// offsets, and a region narrower than one byte is refused. A region that clips to no
// columns is refused; one that clips to no rows gives 1. Colour tables are not touched.
RASTRELLE_API int BltImage(DibImage* dst, const DibImage* src, int x, int y, int w, int h, int srcX, int srcY);

// Handle forms. DIBltMaskEx chooses by the mask's bit count: 8 and 24 go to their own forms,
// anything else (a null or empty mask included) to BltMaskEx.
RASTRELLE_API int DIBltMask(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY);
RASTRELLE_API int DIBltMaskEx(void* dst, void* mask, int x, int y, int w, int h, int srcX, int srcY);
RASTRELLE_API int DIBltImage(void* dst, void* src, int x, int y, int w, int h, int srcX, int srcY);

#endif
