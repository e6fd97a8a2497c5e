/* Tone and white balance of 32-bit images.
 *
 * Each operation writes the output image (first argument) from the input image (second), both
 * handles of 32 bits per pixel with pixels; the output's alpha is the input's. The output must
 * be able to take the input's pixels in storage order (at least as many), and GammaCorrect needs
 * an output at least as wide and as high as the input; otherwise, or for a null handle, an image
 * without pixels or another bit count, the result is 0 with nothing written and nothing logged.
 * 1 means done; the two may be one image. WhiteBalanceEx, AutoWhiteBalance (through it) and
 * GammaCorrect log one line through KXLogEx (libKX_Log) when the accelerated layer fails. */
#ifndef RASTRELLE_ACCEL_TONE_H
#define RASTRELLE_ACCEL_TONE_H

#include <rastrelle/export.h>

RASTRELLE_BEGIN_C

/* Shifts each colour byte so that the reference colour becomes grey: byte k gains
 * grey - reference k, grey = (11 blue + 59 green + 30 red) / 100, clamped to 0..255. */
RASTRELLE_API int WhiteBalance(void* dst, void* src, int nRefBlue, int nRefGreen, int nRefRed);
/* Runs WhiteBalanceEx when the picture's near-white pixels show a colour cast, else copies it. */
RASTRELLE_API int AutoWhiteBalance(void* dst, void* src);
/* Equalises the histogram shared by the three colour bytes; an input without pixels gives 1 with
 * the output untouched. */
RASTRELLE_API int HistEqualization(void* dst, void* src);
/* Stretches the colour bytes between the first and last histogram bins above 0.5 % of the peak
 * onto 0..255; copies the input when there is nothing to stretch. */
RASTRELLE_API int HistogramStretch(void* dst, void* src);
/* Forward BT.709 gamma of each colour byte. */
RASTRELLE_API int GammaCorrect(void* dst, void* src);

RASTRELLE_END_C

#ifdef __cplusplus
/* Grey-world white balance: each colour byte gains the difference between the grey of the three
 * channel means and its own channel's mean (truncated), clamped to 0..255. */
RASTRELLE_API int WhiteBalanceEx(void* dst, void* src);
#endif

#endif
