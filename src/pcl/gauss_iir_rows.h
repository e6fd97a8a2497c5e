// The row filters of the recursive Gaussian: its coefficients, and the forms that filter
// several rows at once, one row per vector lane.
#pragma once

#include <rastrelle/dib_image.h>

namespace rastrelle {

inline constexpr int kIirTaps = 5;
inline constexpr int kIirOrder = kIirTaps - 1;
inline constexpr double kIirByteMax = 255.0;

struct IirCoefficients {
    double np[kIirTaps], nm[kIirTaps], dp[kIirTaps], dm[kIirTaps], ep[kIirTaps], em[kIirTaps];
};

// One call's rows: blue, green and red of src filtered into dst, which have the same width
// (at least 1) and step (bytes per pixel, 3 or 4) and may be one image.
struct IirRows {
    const IirCoefficients* k;
    const DibImage* src;
    DibImage* dst;
    int width;
    int step;
};

// Filters rows y .. y + rows - 1, with scratch room for scratchPerPixel doubles per pixel of
// a row. Every output byte is that of the one-row reference in gauss_iir.cpp.
struct IirRowForm {
    int rows;
    int scratchPerPixel;
    void (*filter)(const IirRows& job, int y, double* scratch);
};

extern const IirRowForm kIirSse2Rows;
extern const IirRowForm kIirAvx2Rows;

}  // namespace rastrelle
