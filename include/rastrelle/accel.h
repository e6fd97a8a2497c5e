/* Accelerated geometry of 32-bit images: stretch, letterbox fit, scale, rotate, mirror and blend.
 *
 * Images are handles (see <rastrelle/handles.h>); every operation refuses, with 0 or null and
 * nothing written, a null handle or an image that is not 32 bits per pixel. Operations that
 * return a new image give it 32 bits per pixel with every pixel they do not write 0 (black,
 * alpha 0); the caller releases it with DIDestroy. Positions are in storage rows: row 0 is the
 * bottom row of the picture.
 *
 * These operations log through KXLogEx (libKX_Log): ippResizeEx logs exactly one line per call,
 * ResizeLetterBox one line when it fails in the resampler; the others log nothing. */
#ifndef RASTRELLE_ACCEL_H
#define RASTRELLE_ACCEL_H

#include <rastrelle/export.h>

RASTRELLE_BEGIN_C

/* Modes of ippMirror. Every value other than 0 and 2 is MIRROR_TOPBOTTOM. */
enum { MIRROR_LEFTRIGHT = 0, MIRROR_TOPBOTTOM = 1, MIRROR_BOTH = 2 };
/* Modes of ippResize. */
enum { RESIZE_STRETCH = 0, RESIZE_LETTERBOX = 1 };

/* A new image: the picture mirrored left to right, upside down, or both; null when refused. */
RASTRELLE_API void* ippMirror(void* image, int mode);
/* RESIZE_STRETCH: ippResizeEx(source, destination); RESIZE_LETTERBOX: ResizeLetterBox(destination,
 * source); any other mode: 0. */
RASTRELLE_API int ippResize(void* source, void* destination, int mode);
/* A new image of the source scaled by the two factors (each above 0 and finite); null when
 * refused or when the resampler fails. */
RASTRELLE_API void* ippResizeScale(void* source, double xFactor, double yFactor);
/* A new image holding the whole source turned by the angle in degrees (finite), its corners
 * transparent black and its edge smoothed. Since rows are stored bottom-up, a positive angle
 * turns the picture clockwise on screen. Null when refused, also for an empty source. */
RASTRELLE_API void* ippRotate(void* source, double angle);

RASTRELLE_END_C

#ifdef __cplusplus
/* A new image of a's size: a composed over b by straight alpha (colour aA*A + (1-aA)*aB*B, alpha
 * aA + (1-aA)*aB, not divided by the result alpha). Null when refused, also when the sizes differ. */
RASTRELLE_API void* ippAlphaBlend(void* a, void* b);
/* Stretches the whole source over the whole destination, which keeps its size; 1 done, 0 refused
 * or failed. Logs "input EINVAL" when refused, "ippStsNoErr:<status>" when the resampler gives no
 * work buffer, otherwise "IppStatus:<status>". */
RASTRELLE_API int ippResizeEx(void* source, void* destination);
/* Fits the whole source into the destination with its aspect kept, centred (an odd spare column
 * goes to the right bar, an odd spare row to the top bar); the bars keep what the destination
 * held. 1 done, 0 refused (also for an empty image) or failed; a failure is logged. */
RASTRELLE_API int ResizeLetterBox(void* destination, void* source);
#endif

#endif
