#include <rastrelle/pcl_shadow.h>
#include <rastrelle/resize_wrappers.h>

#include "core/dib_geometry.h"
#include "core/handle_image.h"
#include "core/pixel_access.h"
#include "pcl/box_blur_members.h"
#include "pcl/box_frame.h"

#include <climits>
#include <cstdint>

using namespace rastrelle;

namespace {

inline constexpr int kShadowBitCount = 32;

// Margins of a frame, or false when one leaves the int range.
struct Margins {
    int before = 0;
    int after = 0;
};

bool MarginsFit(int64_t before, int64_t after, Margins& out) {
    if (before > INT_MAX || after > INT_MAX) return false;
    out = {static_cast<int>(before), static_cast<int>(after)};
    return true;
}

bool FrameBy(const DibImage& image, const Margins& m, BoxFrame& frame) {
    return BoxFrame::InWhite(image, m.before, m.before, m.after, m.after, frame);
}

}  // namespace

// The image's alpha is blurred with side n from a frame with wide transparent margins into a
// smaller one, which is then scaled to the shadow's size.
bool rastrelle::MakeShadowFrames(const DibImage& image, int size, ShadowFrames& out) {
    const int n = BoxSide(size);
    Margins wide, narrow;
    if (!MarginsFit(int64_t{n} + 1, int64_t{n} + 8, wide) ||
        !MarginsFit((int64_t{n} + 1) / 2, (int64_t{n} + 8) / 2, narrow))
        return false;
    const int64_t width = int64_t{ImageWidth(image)} + n / 2;
    const int64_t height = int64_t{ImageHeight(image)} + n / 2;
    BoxFrame smallSize;
    if (width > INT_MAX || height > INT_MAX ||
        !DibGeometryFits(static_cast<int>(width), static_cast<int>(height), kShadowBitCount) ||
        !FrameBy(image, wide, out.large) || !FrameBy(image, narrow, smallSize))
        return false;
    out.n = n;
    out.smallWidth = smallSize.Width();
    out.smallHeight = smallSize.Height();
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

bool rastrelle::BlurShadow(DibImage& image, int size) {
    ShadowFrames frames;
    if (!MakeShadowFrames(image, size, frames)) return false;
    // The blur writes every pixel of the small frame, so only its size is taken.
    DibImage small;
    if (!small.Create(frames.smallWidth, frames.smallHeight, kShadowBitCount) || !small.m_pBits ||
        !BoxBlur(frames.large, frames.n, small, frames.smallWidth, frames.smallHeight, BoxAlpha::kMean, nullptr))
        return false;
    if (!image.Create(frames.width, frames.height, kShadowBitCount)) return false;
    DIImageResize(&image, &small, INTERP_BILINEAR);
    return true;
}

void ShadowImplement3(void* image, int size) {
    if (image) BlurShadow(*AsImage(image), size);
}

void ShadowImplement2(void* image, int size) {
    if (!image) return;
    DibImage& target = *AsImage(image);
    WhiteFramedBoxBlur(target, target, size, BoxAlpha::kShadowRamp);
}
