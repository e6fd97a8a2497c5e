/* Stand-in for the host's logging library.
 *
 * KXLogEx formats like vswprintf and writes one line, as UTF-8, to standard error. A program
 * (a test, say) can take the lines instead with KXLogSetCapture. */
#ifndef KXLOG_H
#define KXLOG_H

#include <wchar.h>

#define KXLOG_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

KXLOG_API int KXLogEx(const wchar_t* format, ...);

/* Receives each formatted line (without a line end). */
typedef void (*KXLogSink)(const wchar_t* line, void* context);
/* Sends the lines to sink instead of standard error; a null sink restores standard error. */
KXLOG_API void KXLogSetCapture(KXLogSink sink, void* context);

#ifdef __cplusplus
}
#endif

#endif
