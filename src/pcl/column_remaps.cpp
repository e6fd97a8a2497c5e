/*
 * Redraws an image from a backup of itself through a table with one entry per column.
 * OnEnterProcess takes the backup and fills the table, and ProcessPixel looks up its column and
 * copies one pixel, so it depends on OnEnterProcess having run. The ribbon moves columns up along
 * a cosine; the cylinder swaps each column for another. Reading from the backup keeps pixels
 * already written out of later results.
 */
#include <rastrelle/pcl_geometric_effects.h>

#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/round_half_away.h"
#include "pcl/whole_pixel.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

using namespace rastrelle;

namespace {

inline constexpr tagRGBQUAD crNone{0, 0, 0, 0};
inline constexpr int kMaxSwing = 100;

// Swing percent of 3/4 of the height; 64 bits, so tall images cannot overflow.
int Amplitude(int swing, int height) { return static_cast<int>(int64_t{swing} * height * 75 / 10000); }

// Every byte of picture rows 0 .. rows - 1.
void ZeroTopRows(DibImage& image, int rows) {
    for (int y = 0; y < rows; ++y) std::memset(RowFromTop(image, y), 0, image.GetPitch());
}

}  // namespace

FCPixelRibbon::FCPixelRibbon(int nSwing, int nFrequency)
    : m_nSwing(LimitUpperFirst(nSwing, 0, kMaxSwing)), m_nFrequency(nFrequency > 0 ? nFrequency : 0) {}

FCPixelRibbon::~FCPixelRibbon() = default;

// The top amp rows of the backup are cleared, so the band's top edge shows nothing.
void FCPixelRibbon::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    DibImage* backup = TakeBackup(*this, img);
    if (!backup) return SkipRun(rect);
    const int width = ImageWidth(*img);
    // A swing of 20 on a height of 400 gives 60 rows.
    const int amp = Amplitude(m_nSwing, ImageHeight(*img));
    ZeroTopRows(*backup, amp);
    // The entries are appended, so those of an earlier run must go first.
    m_ColumnShift.clear();
    m_ColumnShift.reserve(width);
    // The phase across the whole width is frequency * pi / 10, so a frequency of 20 draws one full
    // wave.
    const double w = (m_nFrequency * std::numbers::pi / width) / 10.0;
    // Shifts run from 0, where the cosine is -1, to amp, where it is 1; column 0 gets amp.
    for (int x = 0; x < width; ++x) m_ColumnShift.push_back(RoundHalfAway((std::cos(x * w) + 1.0) * amp * 0.5));
}

void FCPixelRibbon::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    const DibImage& backup = *m_pBackupImage;
    const int bytes = WholePixelBytes(*img);
    // With amp = 60, a column shifted by 60 starts at backup row 60, the first one not cleared,
    // while an unshifted column shows 60 cleared rows. Rows past the bottom come out as zeros.
    const int sy = m_ColumnShift[x] + y;
    if (x >= ImageWidth(backup) || sy < 0 || sy >= ImageHeight(backup))
        CopyWholePixel(pixel, reinterpret_cast<const uint8_t*>(&crNone), bytes);
    else
        CopyWholePixel(pixel, PixelAddress(backup, x, sy), bytes);
}

FCPixelCylinder::FCPixelCylinder() = default;

FCPixelCylinder::~FCPixelCylinder() = default;

void FCPixelCylinder::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    const DibImage* backup = TakeBackup(*this, img);
    if (!backup) return SkipRun(rect);
    const int width = ImageWidth(*img);
    const int last = ImageWidth(*backup) - 1;
    // (h - x) / h runs from 1 down to just above -1, so asin is defined for every column.
    const double h = width * 0.5;
    const double bh = ImageWidth(*backup) * 0.5;
    m_SourceColumn.clear();
    m_SourceColumn.reserve(width);
    // For a width of 200, x = 100 reads column 100, x = 50 reads 48, and x = 0 works out at -57,
    // which is limited to column 0.
    for (int x = 0; x < width; ++x)
        m_SourceColumn.push_back(LimitUpperFirst(RoundHalfAway(bh - std::asin((h - x) / h) * h), 0, last));
}

void FCPixelCylinder::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    CopyWholePixel(pixel, PixelAddress(*m_pBackupImage, m_SourceColumn[x], y), WholePixelBytes(*img));
}
