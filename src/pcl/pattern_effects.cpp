/*
 * Draws patterns computed from pixel coordinates: a two-colour checkerboard, a raised grid and
 * blinds that fade into a colour. The checkerboard and the grid need just the values fixed in
 * their constructors. The blinds also need OnEnterProcess before the first pixel, because their
 * width, direction and fade step are fitted to the image there. Alpha bytes are not written.
 */
#include <rastrelle/pcl_neighbourhood_effects.h>

#include "core/float_to_int.h"
#include "pcl/clamp_byte.h"
#include "pcl/image_view.h"
#include "pcl/limit_range.h"
#include "pcl/pixel_channels.h"

#include <algorithm>
#include <cstdint>

using namespace rastrelle;

namespace {

inline constexpr int kMinGridSize = 3;
inline constexpr int kMinDepth = 1;
inline constexpr int kMinBlindWidth = 2;
inline constexpr int kAcross = 1;  // blinds side by side; 0 stacks them down the image
inline constexpr int kDirections = 2;
inline constexpr int kFullOpacity = 100;

void SetColour(uint8_t* pixel, const tagRGBQUAD& colour) {
    pixel[kBlue] = colour.rgbBlue;
    pixel[kGreen] = colour.rgbGreen;
    pixel[kRed] = colour.rgbRed;
}

// The step of the 3D grid at (x, y): the first matching rule wins, remainders are signed.
int GridStep(int x, int y, int s, int d) {
    const bool insideColumn = x % s != 0 && (x + 1) % s != 0;
    const bool insideRow = y % s != 0 && (y + 1) % s != 0;
    if ((y - 1) % s == 0 && insideColumn) return -d;
    if ((y + 2) % s == 0 && insideColumn) return d;
    if ((x - 1) % s == 0 && insideRow) return d;
    if ((x + 2) % s == 0 && insideRow) return -d;
    return 0;
}

}  // namespace

FCPixelFillGrid::FCPixelFillGrid(tagRGBQUAD crFirst, tagRGBQUAD crSecond, int nCellSize)
    : m_crFirst(crFirst), m_crSecond(crSecond), m_nCellSize(std::max(nCellSize, 1)) {}

FCPixelFillGrid::~FCPixelFillGrid() = default;

void FCPixelFillGrid::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    // With cells of 8, pixel (9, 0) has the sum 1 + 0, which is odd, and takes the second colour;
    // (9, 9) has 2 and takes the first.
    SetColour(pixel, (x / m_nCellSize + y / m_nCellSize) % 2 != 0 ? m_crSecond : m_crFirst);
}

FCPixel3DGrid::FCPixel3DGrid(int nGridSize, int nDepth)
    : m_nGridSize(std::max(nGridSize, kMinGridSize)), m_nDepth(std::max(nDepth, kMinDepth)) {}

FCPixel3DGrid::~FCPixel3DGrid() = default;

// Sums in 64 bits: any depth only saturates.
void FCPixel3DGrid::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const int step = GridStep(x, y, m_nGridSize, m_nDepth);
    if (step != 0) MapColourChannels(pixel, [step](uint8_t v) { return ClampByte(int64_t{v} + step); });
}

// The run fields start with a width of 2, so the remainder in Position never divides by zero, even
// before a run begins.
FCPixelBlinds::FCPixelBlinds(int nDirection, int nWidth, int nOpacity, tagRGBQUAD crBlind)
    : m_nDirection(nDirection),
      m_nWidth(nWidth),
      m_nOpacity(nOpacity),
      m_crBlind(crBlind),
      m_nRunDirection(0),
      m_nRunWidth(kMinBlindWidth),
      m_fRunStep(0) {}

FCPixelBlinds::~FCPixelBlinds() = default;

// The limits apply to this run only, so the same blinds fit the next image afresh.
void FCPixelBlinds::OnEnterProcess(FCObjImage* img, tagRECT&) {
    const DibImage& image = *img;
    // The cast turns negative directions into large numbers, so one comparison sends everything
    // but 0 and 1 to 0.
    m_nRunDirection = static_cast<unsigned>(m_nDirection) >= kDirections ? 0 : m_nDirection;
    // The lower limit is applied last and wins on tiny images; a width of at least 2 keeps the
    // divisor of the fade step above zero.
    m_nRunWidth = std::max(kMinBlindWidth, std::min(m_nWidth, std::max(ImageWidth(image), ImageHeight(image))));
    const int opacity = std::max(1, std::min(m_nOpacity, kFullOpacity));
    // The fade reaches the full opacity at the last position of a blind: opacity 100 and width 6
    // give 255 / 5 = 51, so positions 0 to 5 yield 0, 51 and so on up to 255.
    m_fRunStep = (opacity * 255.0 / 100.0) / (m_nRunWidth - 1.0);
}

int FCPixelBlinds::Position(int x, int y) const { return (m_nRunDirection == kAcross ? x : y) % m_nRunWidth; }

void FCPixelBlinds::ProcessPixel(FCObjImage*, int x, int y, unsigned char* pixel) {
    const int a = LimitUpperFirst(TruncToInt(Position(x, y) * m_fRunStep), 0, 255);
    if (a == 0) return;
    if (a == 255) return SetColour(pixel, m_crBlind);
    const uint8_t blind[kChannelsOfColour] = {m_crBlind.rgbBlue, m_crBlind.rgbGreen, m_crBlind.rgbRed};
    // Moves the channel a / 255 of the way to the blind's colour, truncating toward the old value:
    // from 200 toward 100 with a = 51 the change is -5100 / 255 = -20, giving 180.
    for (int c = 0; c < kChannelsOfColour; ++c)
        if (pixel[c] != blind[c]) pixel[c] = static_cast<uint8_t>(pixel[c] + ((blind[c] - pixel[c]) * a) / 255);
}
