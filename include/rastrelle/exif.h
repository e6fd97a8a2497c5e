/* The EXIF reader: the header segments of a JPEG photo, its EXIF record and its embedded
 * thumbnail.
 *
 * Cexif walks the markers of a JPEG file up to the start of the compressed picture, keeps the
 * segments that matter and parses the EXIF block of an APP1 segment (a TIFF structure of image
 * file directories) into a tag_ExifInfo. GetExifInfo is the host's entry point: it copies the
 * first EXIF_HOST_INFO_SIZE bytes of the record to the caller and hands the thumbnail over as
 * an image. */
#ifndef RASTRELLE_EXIF_H
#define RASTRELLE_EXIF_H

#include <rastrelle/export.h>

#include <stdint.h>
#include <stdio.h>
#include <wchar.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

enum {
    JPEG_MAX_SECTIONS = 20,     /* segments a Cexif keeps at most */
    EXIF_COMMENT_SIZE = 1000,   /* bytes of szComment */
    EXIF_HOST_INFO_SIZE = 1196  /* the leading bytes of tag_ExifInfo that reach the host */
};

/* The result record, zero-filled by whoever creates it. Numbers are in the host's (little-endian)
 * order and strings are zero-terminated inside their fields. Everything up to and including
 * szComment keeps the same byte offsets on every platform; the three fields after it belong to
 * the library and move with the pointer size, so allocate the record with sizeof. */
typedef struct tag_ExifInfo {
    char szExifVersion[5];
    char szMake[32];
    char szModel[40];
    char szDateTimeOriginal[20];  /* "2012-05-17 10:20:30" */
    int32_t nJpegHeight;
    int32_t nJpegWidth;
    int32_t nOrientation;         /* 1 to 8, 0 when undefined */
    int32_t bColor;               /* the frame has three components */
    int32_t nSofMarker;           /* the code of the start-of-frame marker */
    int32_t bFlashFired;
    float fFocalLength;
    float fExposureTime;
    float fFNumber;
    float fSubjectDistance;
    float fSensorWidth;           /* inches */
    float fExposureBias;
    int32_t nLightSource;
    int32_t nMeteringMode;
    int32_t nExposureProgram;
    int32_t nIsoSpeed;
    int32_t nCompressedBpp;
    float fFocalPlaneXRes;
    float fFocalPlaneYRes;
    float fFocalPlaneUnitInches;
    float fXResolution;
    float fYResolution;
    float fResolutionUnitInches;
    float fBrightness;
    char szComment[EXIF_COMMENT_SIZE];
    /* Points into the APP1 segment kept by the Cexif that filled the record; valid only while
     * that object lives. */
    unsigned char* pThumbnail;
    uint32_t nThumbnailSize;      /* 0: no thumbnail */
    bool bIsExif;                 /* the last Exif APP1 segment was parsed */
} tag_ExifInfo;

/* A kept segment: pData holds it from its two big-endian length bytes on. */
typedef struct JpegSection {
    unsigned char* pData;
    int32_t nMarker;
    int32_t nSize;                /* the length field, which counts its own two bytes */
} JpegSection;

RASTRELLE_BEGIN_C

/* Reads the EXIF record of the JPEG photo at path. Returns 1 when the file holds an EXIF block
 * that was parsed, else 0 and nothing is written; a path that is no regular file (a FIFO, say,
 * which is refused at once) or whose UTF-8 form is longer than 2047 bytes gives 0. info (null: not wanted) receives
 * EXIF_HOST_INFO_SIZE bytes. thumbnail (null: not wanted) is the address of an image handle:
 * a null handle receives a new image, an image of the caller's is loaded into, and a handle is
 * destroyed and set to null when the photo has no thumbnail. A thumbnail that does not decode
 * leaves the image as a failed load leaves it. */
RASTRELLE_API int GetExifInfo(const wchar_t* path, void* info, void** thumbnail);

RASTRELLE_END_C

#ifdef __cplusplus

#include <cstddef>

static_assert(sizeof(float) == 4 && sizeof(int32_t) == 4, "the record holds 4-byte numbers");
static_assert(offsetof(tag_ExifInfo, szMake) == 5 && offsetof(tag_ExifInfo, szModel) == 37 &&
              offsetof(tag_ExifInfo, szDateTimeOriginal) == 77 && offsetof(tag_ExifInfo, nJpegHeight) == 100 &&
              offsetof(tag_ExifInfo, nJpegWidth) == 104 && offsetof(tag_ExifInfo, nOrientation) == 108 &&
              offsetof(tag_ExifInfo, bColor) == 112 && offsetof(tag_ExifInfo, nSofMarker) == 116 &&
              offsetof(tag_ExifInfo, bFlashFired) == 120 && offsetof(tag_ExifInfo, fFocalLength) == 124 &&
              offsetof(tag_ExifInfo, fExposureTime) == 128 && offsetof(tag_ExifInfo, fFNumber) == 132 &&
              offsetof(tag_ExifInfo, fSubjectDistance) == 136 && offsetof(tag_ExifInfo, fSensorWidth) == 140 &&
              offsetof(tag_ExifInfo, fExposureBias) == 144 && offsetof(tag_ExifInfo, nLightSource) == 148 &&
              offsetof(tag_ExifInfo, nMeteringMode) == 152 && offsetof(tag_ExifInfo, nExposureProgram) == 156 &&
              offsetof(tag_ExifInfo, nIsoSpeed) == 160 && offsetof(tag_ExifInfo, nCompressedBpp) == 164 &&
              offsetof(tag_ExifInfo, fFocalPlaneXRes) == 168 && offsetof(tag_ExifInfo, fFocalPlaneYRes) == 172 &&
              offsetof(tag_ExifInfo, fFocalPlaneUnitInches) == 176 && offsetof(tag_ExifInfo, fXResolution) == 180 &&
              offsetof(tag_ExifInfo, fYResolution) == 184 && offsetof(tag_ExifInfo, fResolutionUnitInches) == 188 &&
              offsetof(tag_ExifInfo, fBrightness) == 192 && offsetof(tag_ExifInfo, szComment) == 196,
              "the host-visible block keeps its byte offsets");
static_assert(offsetof(tag_ExifInfo, pThumbnail) >= EXIF_HOST_INFO_SIZE,
              "the library's own fields lie after the host-visible block");

/* One use: construct, one DecodeExif, read the record, destroy. */
class RASTRELLE_API Cexif {
public:
    /* A null info makes the object allocate (and own) a zero-filled record; a caller's record
     * is used as it is, not cleared. */
    explicit Cexif(tag_ExifInfo* info);
    ~Cexif();

    /* Walks the markers from the file's first byte, which must be the current position, and
     * fills the record. True when the start of the compressed picture was reached; the record
     * may hold EXIF data on false too. The file is neither closed nor rewound. */
    bool DecodeExif(FILE* file);
    /* One APP1 segment: data is its payload ("Exif" first), the length - 2 bytes that its
     * length field announces. They are only read, and a thumbnail found points into them.
     * True when the first directory was parsed. */
    bool process_EXIF(unsigned char* data, unsigned int length);
    /* The directory at dir; offsets count from base, of which dataLength bytes are data. The
     * pointer at lastRef (if any) is raised to one past the end of every value read. */
    bool ProcessExifDir(unsigned char* dir, unsigned char* base, unsigned int dataLength, tag_ExifInfo* info,
                        unsigned char** lastRef);
    /* The first component of a value of TIFF field type format. */
    double ConvertAnyFormat(void* value, int format);
    /* A kept comment segment (length bytes first) into szComment. */
    void process_COM(const unsigned char* data, int length);
    /* A kept start-of-frame segment (length bytes first) into the picture's size and colour. */
    void process_SOFn(const unsigned char* data, int marker);
    /* Numbers in the current block's byte order; Get16m is always big-endian. */
    int Get16u(void* p);
    int Get32s(void* p);
    unsigned int Get32u(void* p);
    int Get16m(void* p);

    Cexif(const Cexif&) = delete;
    Cexif& operator=(const Cexif&) = delete;

    tag_ExifInfo* m_pExifInfo;
    char m_szError[256];           /* the last error, for the caller; never read by the library */
    int m_nMaxPixelDimension;      /* largest pixel dimension tag of the current block */
    int m_bBigEndian;              /* byte order of the current block: 1 for "MM" */
    JpegSection m_aSections[JPEG_MAX_SECTIONS];
    int m_nSectionCount;
    bool m_bOwnsInfo;
};

#endif

#endif
