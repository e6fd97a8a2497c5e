// The logging of the accelerated operations: IPP status texts and the fixed texts, each one line
// through the host's KXLogEx. No caller data ever reaches the format.
#pragma once

#include <ipp_types.h>

namespace rastrelle {

// Units of the line buffer, its terminator included.
inline constexpr int kLogBufferUnits = 2048;

inline constexpr wchar_t kLogInputInvalid[] = L"input EINVAL";
inline constexpr wchar_t kLogBufferQueryStatus[] = L"ippStsNoErr:%d";
inline constexpr wchar_t kLogResizeStatus[] = L"IppStatus:%d";
inline constexpr wchar_t kLogFrameFilterFailed[] = L"ippiFilterMedian_8u_C1R fail";

// Logs IPP's text for the status ("name: explanation"), at most 2047 units; an empty line when
// there is no text. The text is the format, so the status table holds no '%'.
void LogIppStatus(IppStatus status);

// Logs one of the fixed texts above; the second form fills its "%d" with the status.
void LogFixedText(const wchar_t* text);
void LogFixedText(const wchar_t* text, IppStatus status);

}  // namespace rastrelle
