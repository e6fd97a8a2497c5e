// Types, codes and status values of the IPP-compatible primitives. The names and numeric values
// are IPP's public ones (the 6.x/7.x interface), so code written against IPP reads the same here.
#pragma once

// Supplies the plain C types and integer codes that the primitives' signatures are built from; it
// holds no functions or state. Sizes, points and rectangles travel by value, the enums select a
// mask, border, axis or interpolation, and an int status carries the outcome back. The numeric
// values are part of the interface, so renumbering one breaks callers that pass or compare raw
// numbers.
typedef unsigned char Ipp8u;
typedef signed char Ipp8s;
typedef unsigned short Ipp16u;
typedef short Ipp16s;
typedef unsigned int Ipp32u;
typedef int Ipp32s;
typedef float Ipp32f;
typedef double Ipp64f;

typedef struct {
    int width;
    int height;
} IppiSize;

typedef struct {
    int x;
    int y;
    int width;
    int height;
} IppiRect;

typedef struct {
    int x;
    int y;
} IppiPoint;

typedef enum { ippAxsHorizontal = 0, ippAxsVertical = 1, ippAxsBoth = 2 } IppiAxis;

// The decimal digits give width, then height: 13 is 1 wide and 3 high (a vertical neighbourhood),
// 31 is 3 wide and 1 high.
typedef enum {
    ippMskSize1x3 = 13,
    ippMskSize1x5 = 15,
    ippMskSize3x1 = 31,
    ippMskSize3x3 = 33,
    ippMskSize5x1 = 51,
    ippMskSize5x5 = 55
} IppiMaskSize;

typedef enum {
    ippBorderConst = 0,
    ippBorderRepl = 1,
    ippBorderWrap = 2,
    ippBorderMirror = 3,
    ippBorderMirrorR = 4,
    ippBorderMirror2 = 5,
    ippBorderInMem = 6,
    // The InMem side values are single bits above the plain types (0 to 6), so they can be
    // combined without changing the low four bits.
    ippBorderInMemTop = 0x10,
    ippBorderInMemBottom = 0x20,
    ippBorderInMemLeft = 0x40,
    ippBorderInMemRight = 0x80
} IppiBorderType;

typedef enum {
    ippAlphaOver = 0,
    ippAlphaIn = 1,
    ippAlphaOut = 2,
    ippAlphaATop = 3,
    ippAlphaXor = 4,
    ippAlphaPlus = 5,
    // Each Premul value is its plain counterpart plus 6, for example ippAlphaATop 3 and
    // ippAlphaATopPremul 9.
    ippAlphaOverPremul = 6,
    ippAlphaInPremul = 7,
    ippAlphaOutPremul = 8,
    ippAlphaATopPremul = 9,
    ippAlphaXorPremul = 10,
    ippAlphaPlusPremul = 11
} IppiAlphaType;

// The modes are numbers, not bits: 5 & IPPI_INTER_CUBIC is non-zero too. Strip the flags in bits
// 29 to 31, then compare for equality.
enum {
    IPPI_INTER_NN = 1,
    IPPI_INTER_LINEAR = 2,
    IPPI_INTER_CUBIC = 4,
    IPPI_INTER_CUBIC2P_BSPLINE = 5,
    IPPI_INTER_CUBIC2P_CATMULLROM = 6,
    IPPI_INTER_CUBIC2P_B05C03 = 7,
    IPPI_INTER_SUPER = 8,
    IPPI_INTER_LANCZOS = 16,
    IPPI_ANTIALIASING = 1 << 29,
    IPPI_SUBPIXEL_EDGE = 1 << 30,
    // Shifted as unsigned because bit 31 is the sign bit of int; an interpolation argument
    // carrying this flag is therefore negative.
    IPPI_SMOOTH_EDGE = static_cast<int>(1u << 31)
};

typedef int IppStatus;

// Errors are negative and warnings positive, so test for failure with < 0, not != 0. A warning
// doesn't tell by its sign whether output was written: ippStsAffineQuadChanged still warps,
// ippStsWrongIntersectROI does nothing.
enum {
    ippStsNotSupportedModeErr = -9999,
    ippStsBorderErr = -225,
    ippStsUnknownStatusCodeErr = -216,
    ippStsResizeNoOperationErr = -201,
    ippStsNotEvenStepErr = -108,
    ippStsZeroMaskValuesErr = -59,
    ippStsQuadErr = -58,
    ippStsRectErr = -57,
    ippStsCoeffErr = -56,
    ippStsNumChannelsErr = -53,
    ippStsAlphaTypeErr = -50,
    ippStsGammaRangeErr = -49,
    ippStsTrnglAsymErr = -40,
    ippStsStrideErr = -37,
    ippStsWtOffsetErr = -35,
    ippStsAnchorErr = -34,
    ippStsMaskSizeErr = -33,
    ippStsFIRLenErr = -26,
    ippStsDlyLineIndexErr = -24,
    ippStsResizeFactorErr = -23,
    ippStsInterpolationErr = -22,
    ippStsMirrorFlipErr = -21,
    ippStsThreshNegLevelErr = -19,
    ippStsThresholdErr = -18,
    ippStsContextMatchErr = -17,
    ippStsFftFlagErr = -16,
    ippStsFftOrderErr = -15,
    ippStsStepErr = -14,
    ippStsScaleRangeErr = -13,
    ippStsDataTypeErr = -12,
    ippStsOutOfRangeErr = -11,
    ippStsDivByZeroErr = -10,
    ippStsMemAllocErr = -9,
    ippStsNullPtrErr = -8,
    ippStsRangeErr = -7,
    ippStsSizeErr = -6,
    ippStsBadArgErr = -5,
    ippStsNoMemErr = -4,
    ippStsSAReservedErr3 = -3,
    ippStsErr = -2,
    ippStsSAReservedErr1 = -1,
    ippStsNoErr = 0,
    ippStsOk = 0,
    ippStsNoOperation = 1,
    ippStsEvenMedianMaskSize = 5,
    ippStsNonIntelCpu = 20,
    ippStsNoOperationInDll = 24,
    ippStsAffineQuadChanged = 28,
    ippStsWrongIntersectROI = 29,
    ippStsWrongIntersectQuad = 30,
    ippStsDoubleSize = 35,
    ippStsNoAntialiasing = 46
};
