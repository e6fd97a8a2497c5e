/* Symbol visibility of the Rastrelle library.
 *
 * The library is built with hidden visibility; only what is marked RASTRELLE_API is part of
 * its binary interface. RASTRELLE_LOCAL keeps a member of an exported class private to the
 * library (the class's virtual table and type information stay visible). */
#ifndef RASTRELLE_EXPORT_H
#define RASTRELLE_EXPORT_H

#define RASTRELLE_API __attribute__((visibility("default")))
#define RASTRELLE_LOCAL __attribute__((visibility("hidden")))

#ifdef __cplusplus
#define RASTRELLE_EXTERN_C extern "C"
#define RASTRELLE_BEGIN_C extern "C" {
#define RASTRELLE_END_C }
#else
#define RASTRELLE_EXTERN_C
#define RASTRELLE_BEGIN_C
#define RASTRELLE_END_C
#endif

#endif
