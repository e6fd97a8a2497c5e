// The top-down plane kernels, their dispatchers and the frame wrappers.
#include <rastrelle/resample.h>

#include "resample/buffers.h"
#include "resample/reference.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace resample_test {
namespace {

// A plane of pitch bytes and height rows, regions {x, y, width, height} in luma units.
struct PlaneCase {
    const char* name;
    int srcPitch, srcHeight, srcRoi[4];
    int dstPitch, dstHeight, dstRoi[4];
};

// Every destination region is at least 2 x 2, since a single column or row is refused. Odd origins
// and sizes matter to the chroma kernels, whose regions are given in luma units.
const PlaneCase kCases[] = {
    {"same size", 8, 6, {0, 0, 8, 6}, 8, 6, {0, 0, 8, 6}},
    {"down", 20, 14, {0, 0, 19, 13}, 9, 7, {0, 0, 7, 5}},
    {"up", 6, 4, {0, 0, 5, 4}, 24, 20, {0, 0, 21, 17}},
    {"2 x 2", 10, 10, {0, 0, 10, 10}, 4, 4, {0, 0, 2, 2}},
    {"odd regions", 31, 21, {3, 5, 23, 13}, 40, 30, {5, 3, 27, 19}},
    {"one source sample", 6, 6, {2, 3, 1, 1}, 9, 9, {1, 1, 7, 7}},
    {"wide", 1400, 4, {0, 0, 1399, 4}, 1100, 5, {4, 0, 1093, 5}},
};

IMG_PARAM PlaneParam(Buffer& b, const int roi[4]) { return b.Param(roi[0], roi[1], roi[2], roi[3]); }

// A kernel with the rule it is checked against. The lambdas supply the extra argument some kernels
// take, so all fit one signature, and the model writes its result into the second descriptor's
// plane.
struct PlaneKernel {
    const char* name;
    std::function<int(const IMG_PARAM&, IMG_PARAM&)> run;
    std::function<void(const IMG_PARAM&, const IMG_PARAM&)> model;
};

// Convolution has no rule of its own: DIB_ResizeConvolve and ImageResizeY in mode 3 both have to
// match the bilinear model, and the third argument of 9 must not alter that.
const PlaneKernel kKernels[] = {
    {"DIB_ResizeBiLinerY", [](const IMG_PARAM& s, IMG_PARAM& d) { return DIB_ResizeBiLinerY(s, d, 0); }, ref::BilinearY},
    {"DIB_ResizeConvolve", [](const IMG_PARAM& s, IMG_PARAM& d) { return DIB_ResizeConvolve(s, d, 9); }, ref::BilinearY},
    {"ImageResizeY mode 3", [](const IMG_PARAM& s, IMG_PARAM& d) { return ImageResizeY(s, d, INTERP_CONVOLVE, 0); },
     ref::BilinearY},
    {"DIB_ResizeNearY", [](const IMG_PARAM& s, IMG_PARAM& d) { return DIB_ResizeNearY(s, d, 0); }, ref::NearY},
    {"DIB_ResizeBiLinerY_Simulate", DIB_ResizeBiLinerY_Simulate, ref::AverageY},
    {"DIB_ResizeNearUV", DIB_ResizeNearUV, [](const IMG_PARAM& s, const IMG_PARAM& d) { ref::ChromaUV(s, d, false); }},
    {"DIB_ResizeBiLinerUV", DIB_ResizeBiLinerUV,
     [](const IMG_PARAM& s, const IMG_PARAM& d) { ref::ChromaUV(s, d, true); }},
};

Buffer RandomPlane(int pitch, int height, uint32_t seed) {
    Buffer b = Buffer::Plane(pitch, height);
    FillPattern(b, seed);
    return b;
}

TEST(PlaneKernels, MatchTheModelOverEveryGeometry) {
    for (const PlaneKernel& kernel : kKernels) {
        for (const PlaneCase& c : kCases) {
            SCOPED_TRACE(std::string(kernel.name) + ", " + c.name);
            Buffer src = RandomPlane(c.srcPitch, c.srcHeight, 3);
            Buffer dst = RandomPlane(c.dstPitch, c.dstHeight, 4);
            // Copied before either side writes, so that bytes the kernel should leave alone
            // compare equal, and bytes a luma kernel fills beside its region must be filled by the
            // model too.
            Buffer expected = dst;
            IMG_PARAM d = PlaneParam(dst, c.dstRoi);
            ASSERT_EQ(kernel.run(PlaneParam(src, c.srcRoi), d), 1);
            kernel.model(PlaneParam(src, c.srcRoi), PlaneParam(expected, c.dstRoi));
            ASSERT_EQ(dst.bytes, expected.bytes);
        }
    }
}

TEST(PlaneKernels, LumaFillsBesideTheRegionAndLeavesOtherRowsAlone) {
    Buffer src = RandomPlane(8, 8, 5);
    Buffer dst = Buffer::Plane(10, 6, 99);
    IMG_PARAM d = dst.Param(3, 2, 4, 3);
    // DIB_ResizeNearY paints the rest of each region row with 16: in rows 2 to 4, columns 0 to 2
    // and 7 to 9 change from 99 to 16, while rows 0, 1 and 5 keep 99.
    ASSERT_EQ(DIB_ResizeNearY(src.Param(0, 0, 8, 8), d, 0), 1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inRows = y >= 2 && y < 5;
            const bool inRegion = inRows && x >= 3 && x < 7;
            if (!inRegion) {
                EXPECT_EQ(dst.Row(y)[x], inRows ? 16 : 99) << x << "," << y;
            }
        }
    }
}

TEST(PlaneKernels, EmptyDestinationRegions) {
    Buffer src = RandomPlane(8, 8, 6);
    for (auto luma : {DIB_ResizeConvolve, DIB_ResizeNearY}) {
        Buffer dst = Buffer::Plane(6, 5, 99);
        // With no height there are no rows to fill, so the call succeeds and all 30 bytes keep 99.
        IMG_PARAM none = dst.Param(2, 1, 4, 0);
        EXPECT_EQ(luma(src.Param(0, 0, 8, 8), none, 0), 1);
        EXPECT_EQ(dst.bytes, std::vector<uint8_t>(30, 99));
        // No width: the region's rows become 16 whole, even for a width reaching before the row.
        for (int width : {0, -5}) {
            IMG_PARAM narrow = dst.Param(2, 1, width, 3);
            EXPECT_EQ(luma(src.Param(0, 0, 8, 8), narrow, 0), 1);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Row(y)[x], y >= 1 && y < 4 ? 16 : 99);
        }
    }
    // These three write nothing for a region without width and still return 1; the fill with 16
    // belongs to the luma kernels above.
    for (auto other : {DIB_ResizeBiLinerY_Simulate, DIB_ResizeNearUV, DIB_ResizeBiLinerUV}) {
        Buffer dst = Buffer::Plane(6, 5, 99);
        for (int width : {0, -5}) {
            IMG_PARAM narrow = dst.Param(2, 1, width, 3);
            EXPECT_EQ(other(src.Param(0, 0, 8, 8), narrow), 1);
        }
        EXPECT_EQ(dst.bytes, std::vector<uint8_t>(30, 99));
    }
}

TEST(PlaneKernels, BilinearChromaAtEvenLumaPositionsIsTheSample) {
    // Source region 9 x 9 luma onto 5 x 5: step 8192, two steps per chroma sample, so every
    // visited luma position is even and the fractions are 0.
    Buffer src = RandomPlane(5, 5, 7);
    Buffer dst = Buffer::Plane(3, 3);
    IMG_PARAM d = dst.Param(0, 0, 5, 5);
    // A step is (9 - 1) / (5 - 1) = 2 luma positions, so chroma columns 0, 1 and 2 read source
    // columns 0, 2 and 4. Nothing is blended, and the output can be compared with single source
    // bytes.
    ASSERT_EQ(DIB_ResizeBiLinerUV(src.Param(0, 0, 9, 9), d), 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.Row(y)[x], src.Row(2 * y)[2 * x]);
}

TEST(PlaneKernels, AverageReadsTheRegionsLastColumnBeyondTheRow) {
    // 12 columns onto 2: the next position of column 1 is column 22, past the 12-byte rows.
    Buffer src = Buffer::Plane(12, 2);
    for (int x = 0; x < 12; ++x) src.Row(0)[x] = src.Row(1)[x] = static_cast<uint8_t>(8 * x);
    Buffer dst = Buffer::Plane(2, 2);
    IMG_PARAM d = dst.Param(0, 0, 2, 2);
    // The step is 11 columns, so pixel 0 averages columns 0 and 11, values 0 and 88, to 44. Pixel
    // 1 starts at column 11 and takes it again in place of column 22, which keeps 88.
    ASSERT_EQ(DIB_ResizeBiLinerY_Simulate(src.Param(0, 0, 12, 2), d), 1);
    EXPECT_EQ(dst.Row(0)[0], (0 + 88 + 0 + 88) / 4);
    EXPECT_EQ(dst.Row(0)[1], 88);
}

TEST(PlaneKernels, DispatchersAndRefusals) {
    Buffer src = RandomPlane(8, 8, 8);
    const IMG_PARAM s = src.Param(0, 0, 8, 8);
    Buffer dst = Buffer::Plane(8, 8, 99);
    IMG_PARAM d = dst.Param(0, 0, 5, 5);
    // Chroma has no convolve mode of its own, whereas ImageResizeY accepts mode 3.
    EXPECT_EQ(ImageResizeUV(s, d, INTERP_CONVOLVE), 0);
    for (int mode : {4, -1}) {
        EXPECT_EQ(ImageResizeUV(s, d, static_cast<IMAGE_INTERPOLATION>(mode)), 0);
        EXPECT_EQ(ImageResizeY(s, d, static_cast<IMAGE_INTERPOLATION>(mode), 0), 0);
    }
    IMG_PARAM nullSrc = s;
    nullSrc.pBits = nullptr;
    IMG_PARAM emptySrc = src.Param(0, 0, 0, 8);
    IMG_PARAM negative = src.Param(-1, 0, 4, 4);
    // One column or one row is refused with 0, unlike the empty destination regions tested above,
    // which succeed.
    IMG_PARAM oneWide = dst.Param(0, 0, 1, 5);
    IMG_PARAM oneHigh = dst.Param(0, 0, 5, 1);
    IMG_PARAM dstNegative = dst.Param(0, -2, 5, 5);
    for (const PlaneKernel& kernel : kKernels) {
        SCOPED_TRACE(kernel.name);
        EXPECT_EQ(kernel.run(nullSrc, d), 0);
        EXPECT_EQ(kernel.run(emptySrc, d), 0);
        EXPECT_EQ(kernel.run(negative, d), 0);
        EXPECT_EQ(kernel.run(s, oneWide), 0);
        EXPECT_EQ(kernel.run(s, oneHigh), 0);
        EXPECT_EQ(kernel.run(s, dstNegative), 0);
    }
    // Covers the dispatchers and every kernel in the table: a refusal must come before the first
    // write, including the fill with 16.
    EXPECT_EQ(dst.bytes, std::vector<uint8_t>(64, 99));
    // Modes 0 and 2 are one kernel, 1 another.
    Buffer viaMode = dst, direct = dst;
    IMG_PARAM a = viaMode.Param(0, 0, 5, 5), b = direct.Param(0, 0, 5, 5);
    EXPECT_EQ(ImageResizeUV(s, a, INTERP_NEAREST), 1);
    EXPECT_EQ(DIB_ResizeNearUV(s, b), 1);
    EXPECT_EQ(viaMode.bytes, direct.bytes);
}

// A frame of three planes: luma pitch x height and chroma planes of half the size.
struct Frame {
    Buffer planes[3];
    Frame(int pitch, int height, uint32_t seed, bool random) {
        planes[0] = Buffer::Plane(pitch, height, 99);
        // Chroma sizes round up, so a frame of odd size still has a sample for its last column: 9
        // luma columns need 5.
        planes[1] = Buffer::Plane((pitch + 1) / 2, (height + 1) / 2, 99);
        planes[2] = Buffer::Plane((pitch + 1) / 2, (height + 1) / 2, 99);
        // Each plane has its own seed, so swapped planes show up as a mismatch.
        if (random)
            for (int i = 0; i < 3; ++i) FillPattern(planes[i], seed + i);
    }
    // Keeps the region in luma units for the chroma planes as well; only the pointer and pitch are
    // exchanged. The result points into this frame, which has to stay alive while it is used.
    IMG_PARAM Plane(int i, const IMG_PARAM& frame) {
        IMG_PARAM p = frame;
        p.pBits = planes[i].bytes.data();
        p.nPitch = planes[i].pitch;
        return p;
    }
    // Passes planes and pitches in the order the wrappers share. PlaceholdersDoNothing puts other
    // functions of the same signature in place of the default.
    int Resize(const IMG_PARAM& frame, Frame& to, const IMG_PARAM& toFrame, int mode,
               int (*wrapper)(const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int,
                              const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int,
                              IMAGE_INTERPOLATION, int) = ImageResizeYV12) {
        return wrapper(frame, planes[0].bytes.data(), planes[1].bytes.data(), planes[2].bytes.data(), planes[0].pitch,
                       planes[1].pitch, planes[2].pitch, toFrame, to.planes[0].bytes.data(),
                       to.planes[1].bytes.data(), to.planes[2].bytes.data(), to.planes[0].pitch, to.planes[1].pitch,
                       to.planes[2].pitch, static_cast<IMAGE_INTERPOLATION>(mode), 0);
    }
};

// Frame descriptors carry only the region; each plane's pointer and pitch come separately.
IMG_PARAM FrameParam(int x, int y, int w, int h) { return IMG_PARAM{nullptr, 0, 0, 0, 8, x, y, w, h}; }

TEST(Frames, YV12PlaneByPlane) {
    // Origins and sizes mix odd and even numbers, so halving them for chroma has to round as the
    // model does.
    const IMG_PARAM from = FrameParam(2, 1, 27, 19);
    const IMG_PARAM to = FrameParam(3, 2, 17, 13);
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        Frame src(32, 22, 10, true);
        Frame dst(24, 18, 20, true);
        Frame expected = dst;
        ASSERT_EQ(src.Resize(from, dst, to, mode), 1);
        if (mode == 1) {
            ref::NearY(src.Plane(0, from), expected.Plane(0, to));
        } else {
            ref::BilinearY(src.Plane(0, from), expected.Plane(0, to));
        }
        // Mode 3 expects bilinear chroma although ImageResizeUV turns that mode down, so the
        // wrapper must not leave the chroma planes unwritten in it.
        for (int i = 1; i < 3; ++i) ref::ChromaUV(src.Plane(i, from), expected.Plane(i, to), mode != 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dst.planes[i].bytes, expected.planes[i].bytes) << "plane " << i;
    }
}

TEST(Frames, YV12Refusals) {
    Frame src(8, 8, 1, true);
    Frame dst(8, 8, 2, false);
    const Frame untouched = dst;
    // A width of 1 is refused for the frame as for a single plane. Its 100 rows exceed the 8 that
    // exist, so a write would run past the buffers.
    EXPECT_EQ(src.Resize(FrameParam(0, 0, 8, 8), dst, FrameParam(0, 0, 1, 100), 2), 0);
    // Every plane refused: an unknown mode, or an empty source region.
    EXPECT_EQ(src.Resize(FrameParam(0, 0, 8, 8), dst, FrameParam(0, 0, 4, 4), 4), 0);
    EXPECT_EQ(src.Resize(FrameParam(0, 0, 0, 8), dst, FrameParam(0, 0, 4, 4), 2), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst.planes[i].bytes, untouched.planes[i].bytes);
    // A 2 x 2 destination takes one chroma sample per plane: the source region's last one.
    ASSERT_EQ(src.Resize(FrameParam(0, 0, 8, 8), dst, FrameParam(0, 0, 2, 2), 2), 1);
    // The chroma planes are 4 x 4 here, so row 3, column 3 is the last sample.
    for (int i = 1; i < 3; ++i) EXPECT_EQ(dst.planes[i].Row(0)[0], src.planes[i].Row(3)[3]);
}

TEST(Frames, PlaceholdersDoNothing) {
    Frame dst(8, 8, 2, true);
    const Frame untouched = dst;
    for (auto op : {ImageRotateYV12, ImageDragYUV, ImageRotateResizeYUV}) {
        Frame src(8, 8, 1, true);
        EXPECT_EQ(src.Resize(FrameParam(0, 0, 8, 8), dst, FrameParam(0, 0, 4, 4), 2, op), 1);
        // Null planes, empty descriptors and mode -1 are accepted too, so a return of 1 from these
        // functions is no proof that any work was done.
        EXPECT_EQ(op(IMG_PARAM{}, nullptr, nullptr, nullptr, 0, 0, 0, IMG_PARAM{}, nullptr, nullptr, nullptr, 0, 0, 0,
                     static_cast<IMAGE_INTERPOLATION>(-1), 0),
                  1);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dst.planes[i].bytes, untouched.planes[i].bytes);
}

TEST(Frames, YV444ResizesFourPlanesAndSurvivesARefusedOne) {
    const IMG_PARAM from = FrameParam(1, 1, 14, 9);
    const IMG_PARAM to = FrameParam(0, 2, 9, 13);
    for (int mode : {1, 2}) {
        Buffer src[4], dst[4], expected[4];
        for (int i = 0; i < 4; ++i) {
            src[i] = RandomPlane(16, 12, 30 + i);
            dst[i] = expected[i] = RandomPlane(12, 16, 40 + i);
        }
        unsigned char* srcBits[4];
        for (int i = 0; i < 4; ++i) srcBits[i] = src[i].bytes.data();
        srcBits[1] = nullptr;  // refused; the others still run
        ASSERT_EQ(ImageResizeYV444(from, srcBits[0], srcBits[1], srcBits[2], srcBits[3], 16, 16, 16, 16, to,
                                   dst[0].bytes.data(), dst[1].bytes.data(), dst[2].bytes.data(), dst[3].bytes.data(),
                                   12, 12, 12, 12, static_cast<IMAGE_INTERPOLATION>(mode)),
                  1);
        // Plane 1 is left out, so expected[1] keeps its starting bytes and the final comparison
        // demands that the refused plane was not written.
        for (int i : {0, 2, 3}) {
            IMG_PARAM s = src[i].Param(from.nRoiX, from.nRoiY, from.nRoiWidth, from.nRoiHeight);
            IMG_PARAM e = expected[i].Param(to.nRoiX, to.nRoiY, to.nRoiWidth, to.nRoiHeight);
            // The planes share one undivided region, so those after the first follow the luma
            // models too and not ref::ChromaUV.
            mode == 1 ? ref::NearY(s, e) : ref::BilinearY(s, e);
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(dst[i].bytes, expected[i].bytes) << "plane " << i;
    }
}

}  // namespace
}  // namespace resample_test
