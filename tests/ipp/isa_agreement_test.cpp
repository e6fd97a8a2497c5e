// Resize, rotate and the warps give the same bytes at every instruction-set level.
#include "isa_agreement.h"

#include <ipp_resize.h>
#include <ipp_rotate.h>
#include <ipp_warp.h>

#include <string>
#include <vector>

namespace {

// Antialiasing is asked for in the resizes alone; rotate and the warps run with plain linear and
// with smoothed edges.
constexpr int kLinearAA = IPPI_INTER_LINEAR | IPPI_ANTIALIASING;
constexpr int kLinear = IPPI_INTER_LINEAR;
constexpr int kSmooth = IPPI_INTER_LINEAR | IPPI_SMOOTH_EDGE;

// One pixel, narrower than any vector, odd widths and heights, one long row.
const std::vector<IppiSize> kSizes = {{1, 1}, {2, 2}, {3, 2}, {7, 5}, {17, 9}, {33, 31}, {127, 3}};

// Goes into the failure message, for instance "rotate 17x9", since the same check runs over many
// sizes.
std::string Named(const char* what, IppiSize size) {
    return std::string(what) + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Any failure comes back as a status instead of being asserted here, so a refused call still
// counts as agreement when each level returns the same status and leaves the same bytes.
IppStatus Resize(const C4Buffer& src, C4Buffer& dst, double xFactor, double yFactor, int interpolation) {
    int bytes = 0;
    const IppStatus sized = ippiResizeGetBufSize(src.Rect(), dst.Rect(), 4, interpolation, &bytes);
    if (sized != ippStsNoErr) return sized;
    // The extra byte keeps the vector from being empty, so data() points at real storage even when
    // the reported size is 0.
    std::vector<Ipp8u> buffer(static_cast<std::size_t>(bytes) + 1);
    return ippiResizeSqrPixel_8u_C4R(src.bytes.data(), src.Size(), src.step, src.Rect(), dst.Data(), dst.step,
                                     dst.Rect(), xFactor, yFactor, 0.25, -0.5, interpolation, buffer.data());
}

}  // namespace

TEST(IsaAgreement, Resize) {
    struct Case {
        double xFactor, yFactor;
        int interpolation;
    };
    // Covers reduction on both axes, no scaling, enlargement on both, and one axis shrinking while
    // the other grows.
    const Case cases[] = {{0.37, 0.5, kLinearAA}, {1.0, 1.0, kLinearAA}, {2.6, 1.4, kLinearAA},
                          {0.2, 3.0, kLinearAA}, {1.7, 0.6, kLinear}};
    for (const IppiSize size : kSizes) {
        const C4Buffer src = RandomPicture(size.width, size.height, 1);
        for (const Case& c : cases) {
            // The product is truncated, then held to at least one pixel: 7 x 0.37 = 2.59 gives 2,
            // while 1 x 0.37 would give an empty destination without the max.
            const int w = std::max(1, static_cast<int>(size.width * c.xFactor));
            const int h = std::max(1, static_cast<int>(size.height * c.yFactor));
            ExpectSameAtEveryIsa(Named("resize", size), w, h, [&](C4Buffer& dst) {
                return Resize(src, dst, c.xFactor, c.yFactor, c.interpolation);
            });
        }
    }
}

TEST(IsaAgreement, ResizeLargeFrame) {
    const C4Buffer src = RandomPicture(3840, 2160, 2);
    ExpectSameAtEveryIsa("resize 3840x2160 to a third", 1280, 720,
                         [&](C4Buffer& dst) { return Resize(src, dst, 1.0 / 3, 1.0 / 3, kLinearAA); });
}

TEST(IsaAgreement, Rotate) {
    for (const IppiSize size : kSizes) {
        const C4Buffer src = RandomPicture(size.width, size.height, 3);
        for (const double angle : {0.0, 17.0, 90.0, 211.5}) {
            for (const int mode : {kLinear, kSmooth}) {
                // The side is longer than the picture's diagonal, so its extent fits at any angle:
                // 17x9 has a diagonal of about 19.2 and gets 28. The shift still decides what
                // lands inside.
                const int side = size.width + size.height + 2;
                ExpectSameAtEveryIsa(Named("rotate", size), side, side, [&](C4Buffer& dst) {
                    return ippiRotate_8u_C4R(src.bytes.data(), src.Size(), src.step, src.Rect(), dst.Data(),
                                             dst.step, dst.Rect(), angle, size.height + 1.0, 0.5, mode);
                });
            }
        }
    }
}

TEST(IsaAgreement, Warps) {
    for (const IppiSize size : kSizes) {
        const C4Buffer src = RandomPicture(size.width, size.height, 4);
        const double w = size.width, h = size.height;
        const double from[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // Corners run in the same order as in from. A 17x9 source goes to (1, 0.5), (22.1, 1),
        // (18.7, 11.8), (0.5, 8.1), wholly inside its 36x20 destination.
        const double to[4][2] = {{1, 0.5}, {w * 1.3, 1}, {w * 1.1, h * 1.2 + 1}, {0.5, h * 0.9}};
        // Maps source to destination and pushes part of wider pictures over the top edge: for 17x9
        // the corner (17, 0) lands at y = -0.2 x 17 + 0.4 = -3, so clipping is compared too.
        const double affine[2][3] = {{0.8, 0.3, 0.7}, {-0.2, 1.1, 0.4}};
        for (const int mode : {kLinear, kSmooth}) {
            const int dw = 2 * size.width + 2, dh = 2 * size.height + 2;
            ExpectSameAtEveryIsa(Named("affine", size), dw, dh, [&](C4Buffer& dst) {
                return ippiWarpAffine_8u_C4R(src.bytes.data(), src.Size(), src.step, src.Rect(), dst.Data(),
                                             dst.step, dst.Rect(), affine, mode);
            });
            ExpectSameAtEveryIsa(Named("perspective", size), dw, dh, [&](C4Buffer& dst) {
                return ippiWarpPerspectiveQuad_8u_C4R(src.bytes.data(), src.Size(), src.step, src.Rect(), from,
                                                      dst.Data(), dst.step, dst.Rect(), to, mode);
            });
        }
    }
}
