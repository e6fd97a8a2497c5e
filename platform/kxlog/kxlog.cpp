/*
 * Formats each message into a fixed stack buffer, then hands the line to the installed sink or,
 * with none, converts it to UTF-8 for standard error. One lock guards the sink with its context
 * and stays held during delivery, so logged lines go out one at a time. The lock is not recursive,
 * so a sink must neither log nor change the capture.
 */
#include "kxlog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

constexpr size_t kLineUnits = 4096;

std::mutex g_sinkLock;
KXLogSink g_sink = nullptr;
void* g_sinkContext = nullptr;

void AppendUtf8(std::string& out, wchar_t unit) {
    auto c = static_cast<unsigned int>(unit);
    // A negative unit turns into a huge value here and also becomes U+FFFD. In the branches below,
    // 0x20AC gives E2 82 AC.
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

extern "C" int KXLogEx(const wchar_t* format, ...) {
    if (!format) return -1;
    wchar_t line[kLineUnits];
    line[0] = L'\0';
    va_list args;
    va_start(args, format);
    const int written = std::vswprintf(line, kLineUnits, format, args);
    va_end(args);
    if (written < 0) line[kLineUnits - 1] = L'\0';  // too long: keep what fitted

    std::lock_guard<std::mutex> hold(g_sinkLock);
    if (g_sink) {
        g_sink(line, g_sinkContext);
        return written;
    }
    std::string text;
    for (const wchar_t* p = line; *p; ++p) AppendUtf8(text, *p);
    text += '\n';
    std::fputs(text.c_str(), stderr);
    return written;
}

// Waits for a delivery in progress, so on return the previous sink is no longer running.
extern "C" void KXLogSetCapture(KXLogSink sink, void* context) {
    std::lock_guard<std::mutex> hold(g_sinkLock);
    g_sink = sink;
    g_sinkContext = context;
}
