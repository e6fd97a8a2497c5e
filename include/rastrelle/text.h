/* Text and path conversion between wide strings (4-byte wchar_t units holding UTF-32) and
 * UTF-8, and file functions that take wide paths. */
#ifndef RASTRELLE_TEXT_H
#define RASTRELLE_TEXT_H

#include <rastrelle/export.h>

#include <stdio.h>
#include <wchar.h>

RASTRELLE_BEGIN_C

/* UTF-32 path to UTF-8 in apath, at most size bytes. Returns the bytes written, terminator not
 * counted. The output is terminated only when the whole path fits with a byte to spare. */
RASTRELLE_API int UPathToAPath(const wchar_t* upath, char* apath, int size);
/* UTF-8 path to UTF-32 in upath, which must hold strlen(apath) + 1 units; the result is
 * terminated. Returns the bytes of apath converted. Malformed and overlong sequences become '?'. */
RASTRELLE_API int APathToUPath(const char* apath, wchar_t* upath);
/* 1 if the file was removed, else 0. */
RASTRELLE_API int KelRemoveFile(const wchar_t* path);
/* fopen with a wide path and mode; the caller closes the stream. */
RASTRELLE_API FILE* KelOpenFile(const wchar_t* path, const wchar_t* mode);

RASTRELLE_END_C

#ifdef __cplusplus

enum ConversionFlags { convStrict = 0, convLenient = 1 };
enum ConversionResult { convOk = 0, convSourceExhausted = 1, convTargetExhausted = 2, convSourceIllegal = 3 };

/* Converts [src, srcEnd) into [dst, dstEnd). Adds no terminator: pass the source length with its
 * NUL to convert the NUL too. Lenient mode turns surrogate code points into U+FFFD. */
RASTRELLE_API ConversionResult ConvertUTF8toUTF32(const unsigned char* src, const unsigned char* srcEnd,
                                                  unsigned int* dst, unsigned int* dstEnd, ConversionFlags flags);

/* The lax family: undecodable input becomes -1 (and '?' in the string converters). */
RASTRELLE_API int DecodeCharUTF32(const unsigned int*& p, const unsigned int* end);
/* Writes 1 to 4 bytes at out + pos and advances pos; a null out only advances pos. */
RASTRELLE_API void EncodeCharUTF8(int c, char* out, int& pos);
/* UTF-32 to UTF-8 as UPathToAPath; a null dst returns the bytes needed. */
RASTRELLE_API int UTF32To8(char* dst, const unsigned int* src, int size);
RASTRELLE_API int DecodeCharUTF8(const char*& p, const char* end);
/* UTF-8 to UTF-32. With a dst: the source bytes consumed (a NUL ends it and is written). With a
 * null dst: the characters counted. No size of dst is consulted. */
RASTRELLE_API int UTF8To32(unsigned int* dst, const char* src, int len);

#endif

#endif
