/*
 * Works out the size of a turned image and the offsets that tie its pixels to source positions,
 * then tabulates the per-column products for the row walk. MeasureRotation supplies the frame from
 * which a RotationMap is built; SetRow then has to be called for each row before its positions are
 * read.
 */
#include "core/rotation_frame.h"

#include "core/float_to_int.h"

#include <algorithm>
#include <cmath>

namespace rastrelle {

namespace {

constexpr double kPi = 3.1415926535;

// Extent between two pairs of opposite corner centres along one turned axis.
float Extent(float a1, float b1, float a2, float b2) { return std::max(std::fabs(a1 - b1), std::fabs(a2 - b2)); }

int PaddedToLanes(int count) {
    // Rounds up to a whole block: 5 becomes 8, 8 stays 8, and zero or a negative count gives 0.
    constexpr int kLanes = RotationMap::kLanes;
    return (std::max(count, 0) + kLanes - 1) / kLanes * kLanes;
}

}  // namespace

RotationFrame MeasureRotation(int srcWidth, int srcHeight, int angle) {
    RotationFrame frame;
    const auto theta = static_cast<float>(angle * kPi / 180.0);
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    frame.cosA = c;
    frame.sinA = s;

    // The division is between ints, so widths 4 and 5 give half extents of 1 and 2; unturned, they
    // yield destinations 2 and 4 pixels wide.
    const auto hx1 = static_cast<float>((1 - srcWidth) / 2);
    const auto hx2 = static_cast<float>((srcWidth - 1) / 2);
    const auto hy1 = static_cast<float>((1 - srcHeight) / 2);
    const auto hy2 = static_cast<float>((srcHeight - 1) / 2);
    auto turnedX = [c, s](float px, float py) { return c * px + s * py; };
    auto turnedY = [c, s](float px, float py) { return -s * px + c * py; };
    // Each pair holds the two ends of one diagonal; which diagonal reaches further depends on the
    // angle.
    const float extentX = Extent(turnedX(hx2, hy1), turnedX(hx1, hy2), turnedX(hx1, hy1), turnedX(hx2, hy2));
    const float extentY = Extent(turnedY(hx2, hy1), turnedY(hx1, hy2), turnedY(hx1, hy1), turnedY(hx2, hy2));
    frame.width = TruncToInt(static_cast<double>(extentX) + 0.5);
    frame.height = TruncToInt(static_cast<double>(extentY) + 0.5);
    // A frame without pixels keeps its offsets at zero.
    if (frame.width <= 0 || frame.height <= 0) return frame;

    const int w = frame.width;
    const int h = frame.height;
    // These offsets make the destination's centre fall on the source's centre. Unturned, a source
    // width of 5 gives w = 4 and xOff = 2 - 1.5 = 0.5.
    frame.xOff = static_cast<float>(0.5 * (srcWidth - 1) - 0.5 * (w - 1) * c - 0.5 * (h - 1) * s);
    frame.yOff = static_cast<float>(0.5 * (srcHeight - 1) + 0.5 * (w - 1) * s - 0.5 * (h - 1) * c);
    return frame;
}

RotationMap::RotationMap(const RotationFrame& frame)
    : frame_(frame),
      colCos_(PaddedToLanes(frame.width)),
      colSin_(PaddedToLanes(frame.width)),
      xOff_(_mm_set1_ps(frame.xOff)),
      yOff_(_mm_set1_ps(frame.yOff)) {
    // The padding is filled too, since the last block loads four entries even when fewer columns
    // remain.
    for (int col = 0; col < static_cast<int>(colCos_.size()); ++col) {
        colCos_[col] = static_cast<float>(col) * frame.cosA;
        colSin_[col] = static_cast<float>(col) * frame.sinA;
    }
}

}  // namespace rastrelle
