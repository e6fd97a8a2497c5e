/*
 * Blurs 24-bit and 32-bit images along their rows with a recursive Gaussian, whose work per pixel
 * does not grow with the radius; columns are not touched. The radius becomes a deviation, the
 * deviation becomes filter coefficients, and each colour channel is the sum of a left-to-right and
 * a right-to-left pass. Rows go in blocks through the form picked for the processor, and a
 * remainder goes through the one-row reference here.
 */
#include <rastrelle/pcl_blur.h>

#include <kxipp/forms.h>

#include "core/float_to_int.h"
#include "core/pixel_access.h"
#include "pcl/gauss_iir_rows.h"
#include "pcl/pixel_channels.h"
#include "pcl/row_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace rastrelle;

namespace {

inline constexpr double kSqrtTwoPi = 2.5066282746310002;
// The level, relative to the peak, at which the Gaussian reaches the blur's radius: 1 / 255.
inline constexpr double kEdgeLevel = 0.00392156862745098;
// Radius 0 or below counts as reach 2, which keeps the deviation above zero for the divisions in
// find_constants.
inline constexpr int kMinReach = 2;

double Sum(const double* values) {
    double total = 0;
    for (int i = 0; i < kIirTaps; ++i) total += values[i];
    return total;
}

// The deviation at which the Gaussian falls to kEdgeLevel at reach pixels.
double SigmaFor(int radius) {
    // Widened before the addition, so the largest int cannot overflow. Radius 9 gives reach 10 and
    // a deviation of about 3.0.
    const double reach = std::max(int64_t{radius} + 1, int64_t{kMinReach});
    return std::sqrt(-(reach * reach) / (2 * std::log(kEdgeLevel)));
}

// One channel of a row: the causal pass left to right, the anti-causal pass right to left,
// each taking the row as continuing with its end sample; then their sum, limited to a byte.
// The reference for the forms that filter several rows at once.
class RowFilter {
public:
    // The scratch must hold two doubles per pixel of width, one for each pass.
    RowFilter(const IirCoefficients& k, int width, double* scratch)
        : k_(k), width_(width), forward_(scratch), backward_(scratch + width) {}

    // Both passes finish before the first byte is written, so src and dst may be the same row.
    void Run(const uint8_t* src, uint8_t* dst, int step) {
        std::fill(forward_, forward_ + width_, 0.0);
        std::fill(backward_, backward_ + width_, 0.0);
        Forward(src, step);
        Backward(src, step);
        for (int x = 0; x < width_; ++x) {
            double v = forward_[x] + backward_[x];
            if (v > kIirByteMax) v = kIirByteMax;
            dst[x * step] = v > 0 ? static_cast<uint8_t>(TruncToInt(v)) : 0;
        }
    }

private:
    void Forward(const uint8_t* src, int step) {
        const double first = src[0];
        for (int x = 0; x < width_; ++x) {
            // At x = 1 taps is 1: two samples come from the row, and the other three terms use the
            // edge value.
            const int taps = std::min(x, kIirOrder);
            double sum = 0;
            for (int i = 0; i <= taps; ++i) sum += k_.np[i] * src[(x - i) * step] - k_.dp[i] * forward_[x - i];
            // The ep part stands for the feedback of outputs before the row, as if they had
            // settled on the first sample; a flat row therefore starts without a ramp.
            for (int i = taps + 1; i < kIirTaps; ++i) sum += (k_.np[i] - k_.ep[i]) * first;
            forward_[x] = sum;
        }
    }

    // Mirrors Forward from the right end; nm[0] is 0, so the pixel itself is counted in the
    // forward pass alone.
    void Backward(const uint8_t* src, int step) {
        const double last = src[(width_ - 1) * step];
        for (int x = width_ - 1; x >= 0; --x) {
            const int taps = std::min(width_ - 1 - x, kIirOrder);
            double sum = 0;
            for (int i = 0; i <= taps; ++i) sum += k_.nm[i] * src[(x + i) * step] - k_.dm[i] * backward_[x + i];
            for (int i = taps + 1; i < kIirTaps; ++i) sum += (k_.nm[i] - k_.em[i]) * last;
            backward_[x] = sum;
        }
    }

    const IirCoefficients& k_;
    const int width_;
    // Zeroed before each run, so entry x is 0 while its own sum is formed.
    double* const forward_;
    double* const backward_;
};

// Channels are interleaved, so each run starts at its own byte offset and strides by whole pixels.
// Alpha in dst keeps its old value.
void FilterOneRow(const IirRows& job, int y, double* scratch) {
    RowFilter filter(*job.k, job.width, scratch);
    for (int c = 0; c < kChannelsOfColour; ++c)
        filter.Run(RowFromTop(*job.src, y) + c, RowFromTop(*job.dst, y) + c, job.step);
}

// One row at a time, with a forward and a backward sum per pixel.
const IirRowForm kOneRow{1, 2, FilterOneRow};

bool SameColourGeometry(const DibImage& a, const DibImage& b) {
    const int bits = ImageBitCount(a);
    return a.m_pBits && b.m_pBits && (bits == 24 || bits == 32) && bits == ImageBitCount(b) &&
           ImageWidth(a) == ImageWidth(b) && ImageHeight(a) == ImageHeight(b);
}

}  // namespace

// Fills five entries in each array; sigma must be above zero. The d arrays weigh earlier outputs,
// the n arrays weigh samples, and the e arrays serve the row ends.
void find_constants(double* n_p, double* n_m, double* d_p, double* d_m, double* e_p, double* e_m, double sigma) {
    const double div = sigma * kSqrtTwoPi;
    const double a0 = 1.6803 / div;
    const double a1 = 3.735 / div;
    const double c0 = -0.6803 / div;
    const double c1 = -0.2598 / div;

    // p and q are decay rates per pixel and shrink as sigma grows, so a wider blur remembers
    // samples for longer.
    const double p = -1.783 / sigma;
    const double q = -1.723 / sigma;
    const double ep = std::exp(p);
    const double eq = std::exp(q);
    const double cu = std::cos(0.6318 / sigma);
    const double su = std::sin(0.6318 / sigma);
    const double cv = std::cos(1.997 / sigma);
    const double sv = std::sin(1.997 / sigma);
    const double eq2 = std::exp(2 * q);
    const double ep2 = std::exp(2 * p);
    const double epeq = std::exp(p + q);
    const double eqep2 = std::exp(q + 2 * p);
    const double epeq2 = std::exp(p + 2 * q);
    const double ep2eq2 = std::exp(2 * p + 2 * q);

    // Equals 1 / div, the peak of the Gaussian, because 1.6803 - 0.6803 = 1; about 0.133 for sigma
    // 3.
    n_p[0] = a0 + c0;
    n_p[1] = ep * (a1 * su - (2 * c0 + a0) * cu) + eq * (c1 * sv - (2 * a0 + c0) * cv);
    n_p[2] = 2 * epeq * ((a0 + c0) * cv * cu - a1 * cv * su - c1 * cu * sv) + c0 * ep2 + a0 * eq2;
    n_p[3] = eqep2 * (c1 * sv - c0 * cv) + epeq2 * (a1 * su - a0 * cu);
    n_p[4] = 0;

    d_p[0] = 0;
    d_p[1] = -2 * ep * cu - 2 * eq * cv;
    d_p[2] = 4 * cv * cu * epeq + eq2 + ep2;
    d_p[3] = -2 * cv * eqep2 - 2 * cu * epeq2;
    d_p[4] = ep2eq2;

    n_m[0] = 0;
    for (int i = 0; i < kIirTaps; ++i) d_m[i] = d_p[i];
    // Takes the centre sample's weight out of the causal response, leaving the same tail for the
    // other direction; without this the centre would count twice.
    for (int i = 1; i < kIirTaps; ++i) n_m[i] = n_p[i] - d_p[i] * n_p[0];

    const double sumNp = Sum(n_p);
    const double sumNm = Sum(n_m);
    const double sumD = Sum(d_p);
    // A constant input of 1 settles at sumNp / (1 + sumD), so each e entry is the feedback weight
    // times that settled output.
    for (int i = 0; i < kIirTaps; ++i) {
        e_p[i] = d_p[i] * sumNp / (1 + sumD);
        e_m[i] = d_m[i] * sumNm / (1 + sumD);
    }
}

// Returns without writing or reporting progress when the two images differ in size or depth.
void GaussIIRBlurImage(FCObjImage& dst, FCObjImage& src, int radius, ImageProgress* progress) {
    if (!SameColourGeometry(dst, src)) return;
    IirCoefficients k;
    find_constants(k.np, k.nm, k.dp, k.dm, k.ep, k.em, SigmaFor(radius));
    const int width = ImageWidth(dst);
    const int height = ImageHeight(dst);
    const IirRows job{&k, &src, &dst, width, ImageBitCount(dst) / 8};
    const IirRowForm& block = *kxipp::Pick(kxipp::Forms<const IirRowForm*>{&kOneRow, &kIirSse2Rows, &kIirAvx2Rows});
    // Sized for the larger need, since leftover rows use kOneRow whichever block form was picked.
    std::vector<double> scratch(static_cast<size_t>(width) * std::max(block.scratchPerPixel, kOneRow.scratchPerPixel));
    for (int y = 0; y < height;) {
        // Rows left over below a whole block go one by one.
        const IirRowForm& form = y + block.rows <= height ? block : kOneRow;
        // The passes read the first and last samples, so an empty row must not reach them; its
        // progress is still reported.
        if (width > 0) form.filter(job, y, scratch.data());
        // This loop is what advances y: with blocks of 8 and a height of 10, y goes to 8, then 9
        // and 10 by single rows.
        for (const int end = y + form.rows; y < end; ++y) ReportRowDone(progress, y, height);
    }
}
