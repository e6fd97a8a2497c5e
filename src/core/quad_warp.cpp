#include <rastrelle/geometry.h>

#include "core/bilinear_blend.h"
#include "core/float_to_int.h"
#include "core/outside_colour.h"
#include "core/pixel_rows.h"
#include "core/quad_frame.h"
#include "core/source_snapshot.h"

#include <algorithm>
#include <vector>

using namespace rastrelle;

namespace {

// Positions beyond this are far outside every image; bounding them keeps the whole parts and
// their neighbours inside int without changing any sample that can reach the image.
constexpr double kPositionLimit = 1 << 30;

double Bounded(double position) {
    if (!(position > -kPositionLimit)) return -kPositionLimit;
    return position < kPositionLimit ? position : kPositionLimit;
}

// The whole part, rounded down for negative positions through a shift by 100.
int WholePart(double position) {
    constexpr double kShift = 100.0;
    return position >= 0 ? TruncToInt(position) : TruncToInt(position + kShift) - static_cast<int>(kShift);
}

// Bilinear sample in double precision of the source at (u, v); neighbours outside the source
// count as transparent white and are not read.
class WarpSampler {
public:
    explicit WarpSampler(const DibImage& src)
        : in_(src), width_(ImageWidth(src)), height_(ImageHeight(src)) {}

    void operator()(double positionU, double positionV, uint8_t* out) const {
        const double u = Bounded(positionU);
        const double v = Bounded(positionV);
        const int iu = WholePart(u);
        const int iv = WholePart(v);
        const double fu = u - iu;
        const double fv = v - iv;
        BlendBgra(At(iu, iv), At(iu + 1, iv), At(iu, iv + 1), At(iu + 1, iv + 1), fu, fv, out);
    }

private:
    const uint8_t* At(int x, int y) const {
        if (x < 0 || x >= width_ || y < 0 || y >= height_) return kTransparentWhite;
        return in_.Pixel(x, y);
    }

    PixelRows32 in_;
    int width_;
    int height_;
};

constexpr int kLanes = 2;  // destination columns mapped at once

// Squared distances along one axis from every position 0 .. count - 1 to a coordinate, padded
// with further positions to whole lanes.
std::vector<double> SquaredOffsets(int count, int coordinate) {
    std::vector<double> squares((count + kLanes - 1) / kLanes * kLanes);
    for (int i = 0; i < static_cast<int>(squares.size()); ++i) squares[i] = Square(int64_t{coordinate} - i);
    return squares;
}

// Per-column squared x offsets to each corner, taken once for the whole destination.
struct CornerColumns {
    CornerColumns(const TRANSFORM_POINTS& q, int width)
        : leftTop(SquaredOffsets(width, q.ptLeftTop.x)),
          rightTop(SquaredOffsets(width, q.ptRightTop.x)),
          rightBottom(SquaredOffsets(width, q.ptRightBottom.x)),
          leftBottom(SquaredOffsets(width, q.ptLeftBottom.x)) {}

    std::vector<double> leftTop, rightTop, rightBottom, leftBottom;
};

// Distances of columns col and col + 1 of the row to a corner, from the squared offsets.
__m128d CornerDistance(const std::vector<double>& columnSquares, int col, __m128d rowSquare) {
    return _mm_sqrt_pd(_mm_add_pd(_mm_loadu_pd(&columnSquares[col]), rowSquare));
}

struct WarpScale {
    double x;  // source columns per unit of distance from the left edge
    double y;
    int srcX;
    int srcY;
};

void WarpRow(uint8_t* out, int r, int width, const QuadFrame& quad, const CornerColumns& columns,
             const WarpScale& scale, const WarpSampler& sample) {
    const TRANSFORM_POINTS& q = quad.Corners();
    const auto rowSquare = [r](int y) { return _mm_set1_pd(Square(int64_t{y} - r)); };
    const __m128d lt = rowSquare(q.ptLeftTop.y), rt = rowSquare(q.ptRightTop.y);
    const __m128d rb = rowSquare(q.ptRightBottom.y), lb = rowSquare(q.ptLeftBottom.y);
    const __m128d scaleX = _mm_set1_pd(scale.x), scaleY = _mm_set1_pd(scale.y);
    const __m128d srcX = _mm_set1_pd(scale.srcX), srcY = _mm_set1_pd(scale.srcY);
    alignas(16) double u[kLanes], v[kLanes];
    for (int col = 0; col < width; col += kLanes) {
        const EdgeDistances d = quad.FromCorners(
            CornerDistance(columns.leftTop, col, lt), CornerDistance(columns.rightTop, col, rt),
            CornerDistance(columns.rightBottom, col, rb), CornerDistance(columns.leftBottom, col, lb));
        __m128d left, top;
        quad.SignedLeftTop(d, left, top);
        _mm_store_pd(u, _mm_add_pd(_mm_mul_pd(left, scaleX), srcX));
        _mm_store_pd(v, _mm_add_pd(_mm_mul_pd(top, scaleY), srcY));
        const int lanes = std::min(kLanes, width - col);
        for (int i = 0; i < lanes; ++i, out += 4) sample(u[i], v[i], out);
    }
}

void WarpPixels(DibImage& dst, const DibImage& src, const QuadFrame& quad, const WarpScale& scale) {
    const int width = ImageWidth(dst);
    const CornerColumns columns(quad.Corners(), width);
    const WarpSampler sample(src);
    const PixelRows32 out(dst);
    for (int r = 0; r < ImageHeight(dst); ++r) WarpRow(out.Row(r), r, width, quad, columns, scale, sample);
}

}  // namespace

int ImageTransformBiLiner(DibImage* dst, DibImage const* src, TRANSFORM_POINTS& points, int srcX, int srcY, int w,
                          int h) {
    if (!dst || !src || srcX < 0 || srcY < 0) return 0;
    const int srcW = ImageWidth(*src);
    const int srcH = ImageHeight(*src);
    const int regionW = w == -1 ? srcW : w;
    const int regionH = h == -1 ? srcH : h;
    const QuadFrame quad(points);
    if (quad.Degenerate() || ImageHeight(*dst) <= 0 || ImageWidth(*dst) <= 0) return 1;
    if (!Is32Bit(*dst) || !Is32Bit(*src)) return 0;
    const SourceSnapshot snapshot(*dst, *src);
    if (!snapshot.Get()) return 0;

    // A region that reaches the source's bottom row maps its bottom edge one row short of it.
    const int reachH = regionH < srcH ? regionH : srcH - 1;
    const WarpScale scale{(static_cast<double>(regionW) - 1) / quad.AverageWidth(),
                          (static_cast<double>(reachH) - 1) / quad.AverageHeight(), srcX, srcY};
    WarpPixels(*dst, *snapshot.Get(), quad, scale);
    return 1;
}
