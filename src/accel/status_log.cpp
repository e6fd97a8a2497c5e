#include "accel/status_log.h"

#include <rastrelle/text.h>

#include <ipp_core.h>
#include <kxlog.h>

#include <cstdint>
#include <cstring>

namespace rastrelle {

static_assert(sizeof(wchar_t) == sizeof(uint32_t), "log lines are UTF-32");

void LogIppStatus(IppStatus status) {
    uint32_t units[kLogBufferUnits] = {};
    if (const char* text = ippGetStatusString(status)) {
        const auto* source = reinterpret_cast<const unsigned char*>(text);
        // The terminator is converted too; the last unit is never written, so the line stays ended.
        ConvertUTF8toUTF32(source, source + std::strlen(text) + 1, units, units + kLogBufferUnits - 1, convLenient);
    }
    wchar_t message[kLogBufferUnits];
    std::memcpy(message, units, sizeof message);
    KXLogEx(message);
}

void LogFixedText(const wchar_t* text) { KXLogEx(text); }

void LogFixedText(const wchar_t* text, IppStatus status) { KXLogEx(text, status); }

}  // namespace rastrelle
