/* Records shared by the whole interface, laid out as the BMP format and the host expect.
 * Every field has a fixed width, so the layouts are the same on every platform. */
#ifndef RASTRELLE_TYPES_H
#define RASTRELLE_TYPES_H

#include <stdint.h>

/* The 40-byte information header of a BMP file, little-endian. A positive biHeight means the
 * rows are stored bottom-up. */
typedef struct BITMAPINFOHEADER {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
} BITMAPINFOHEADER;

/* A colour as stored in a pixel or a colour table: blue, green, red, then alpha (reserved). */
typedef struct tagRGBQUAD {
    uint8_t rgbBlue;
    uint8_t rgbGreen;
    uint8_t rgbRed;
    uint8_t rgbReserved;
} RGBQUAD;

typedef struct tagRGBTRIPLE {
    uint8_t rgbtBlue;
    uint8_t rgbtGreen;
    uint8_t rgbtRed;
} RGBTRIPLE;

/* right and bottom are exclusive. */
typedef struct tagRECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} RECT;

typedef struct tagPOINT {
    int32_t x;
    int32_t y;
} POINT;

#ifdef __cplusplus
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BMP information header is 40 bytes");
static_assert(sizeof(tagRGBQUAD) == 4, "a colour table entry is 4 bytes");
static_assert(sizeof(tagRGBTRIPLE) == 3, "a 24-bit pixel is 3 bytes");
static_assert(sizeof(tagRECT) == 16 && sizeof(tagPOINT) == 8, "32-bit geometry records");
#endif

#endif
