// The image object of the Rastrelle library.
//
// A DibImage is a device-independent bitmap: a BITMAPINFOHEADER followed, for 8 bits per
// pixel or fewer, by a colour table of tagRGBQUAD entries (the header block), and a block of
// pixel rows (the pixel block). Rows are stored bottom-up: picture row y, counted from the
// top, starts at byte (height - 1 - y) * pitch of the pixel block, and 32-bit pixels are the
// bytes blue, green, red, alpha. An image holds both blocks or neither (it is then empty).
//
// Members are private to the library; hosts reach images through the handle functions of
// <rastrelle/handles.h> and may call the virtual Create and the virtual destructor.
#ifndef RASTRELLE_DIB_IMAGE_H
#define RASTRELLE_DIB_IMAGE_H

#include <rastrelle/export.h>
#include <rastrelle/types.h>

#include <cstdint>

class RASTRELLE_API DibImage {
public:
    RASTRELLE_LOCAL DibImage();
    // Copies a caller's bitmap: its header (with colour table) and its pixels. A null bits
    // means the pixels follow the caller's colour table. Headers that describe more than
    // the image can hold are refused (the image stays empty) or clamped.
    RASTRELLE_LOCAL DibImage(unsigned char* info, unsigned char* bits);
    RASTRELLE_LOCAL virtual ~DibImage();

    // Gives the image the geometry width x height at bitCount bits per pixel with a zeroed
    // header and zeroed pixels; returns 1. The same geometry as now keeps everything and
    // returns 1. Geometry outside the limits, or memory that cannot be had, returns 0 and
    // leaves the image empty.
    RASTRELLE_LOCAL virtual int Create(int width, int height, int bitCount);

    // Bytes per stored row, computed on first use. Inline, so hosts and inline members of
    // subclasses can use it.
    int GetPitch() const {
        if (m_nPitch == 0 && m_pInfo) m_nPitch = ((m_pInfo->biBitCount * m_pInfo->biWidth + 31) >> 3) & ~3;
        return m_nPitch;
    }

    // Deep copy through the virtual Create. A target that cannot take the source's geometry
    // is left as its Create left it.
    RASTRELLE_LOCAL DibImage& operator=(const DibImage& src);

    // Same as operator=, reporting whether the target took the source's geometry.
    RASTRELLE_LOCAL bool CopyFrom(const DibImage& src);

    // Writes the image as an uncompressed BMP file; returns 1 or 0.
    RASTRELLE_LOCAL int Save(const wchar_t* path);

    mutable int m_nPitch;
    unsigned char* m_pBits;
    BITMAPINFOHEADER* m_pInfo;

    DibImage(const DibImage&) = delete;
};

// An image whose pixel block belongs to the host: the library never releases it, and Create
// never gives the image blocks of its own. m_pExtra, if set, is released with ::operator delete.
class RASTRELLE_API GraphImage : public DibImage {
public:
    GraphImage();
    ~GraphImage() override;
    int Create(int width, int height, int bitCount) override;

    void* m_pExtra;
};

#endif
