/* A host's own logging library, put in the place of the one that comes with Rastrelle. */
#include <stdarg.h>
#include <stdio.h>
#include <wchar.h>

__attribute__((visibility("default"))) int KXLogEx(const wchar_t* format, ...) {
    wchar_t line[512];
    va_list args;
    va_start(args, format);
    const int written = vswprintf(line, sizeof line / sizeof line[0], format, args);
    va_end(args);
    fprintf(stderr, "own log: %ls\n", written < 0 ? L"?" : line);
    return written;
}
