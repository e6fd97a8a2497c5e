// The quarter turns, which give the image the turned geometry and copy each pixel from the
// backup of the picture.
#include <rastrelle/pcl_geometric_effects.h>

#include "core/dib_geometry.h"
#include "core/image_blocks.h"
#include "pcl/effect_run.h"
#include "pcl/image_view.h"
#include "pcl/recreate_image.h"
#include "pcl/row_path.h"
#include "pcl/take_blocks_back.h"
#include "pcl/turn_row_kernels.h"
#include "pcl/whole_pixel.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <typeinfo>

using namespace rastrelle;

namespace {

inline constexpr int kTurnedBitCount = 32;

// At 8 bits or fewer the pixels are indices into the colour table, which the turned image
// keeps.
void CopyColourTable(const DibImage& from, DibImage& to) {
    const int bitCount = ImageBitCount(to);
    if (bitCount > kMaxTableBitCount) return;
    const int64_t bytes = std::min<int64_t>(DibInfoSize(*from.m_pInfo), DibInfoBlockSize(bitCount)) - kInfoHeaderSize;
    std::memcpy(to.m_pInfo + 1, from.m_pInfo + 1, static_cast<size_t>(bytes));
    to.m_pInfo->biClrUsed = from.m_pInfo->biClrUsed;
    to.m_pInfo->biClrImportant = from.m_pInfo->biClrImportant;
}

// The pixel of the backup that pixel (x, y) of the turned image takes.
const uint8_t* ClockwiseSource(const DibImage& backup, int x, int y) {
    return PixelAddress(backup, y, ImageHeight(backup) - 1 - x);
}

const uint8_t* AnticlockwiseSource(const DibImage& backup, int x, int y) {
    return PixelAddress(backup, ImageWidth(backup) - 1 - y, x);
}

// Whether a 32-bit picture can hand its pixel block to the backup instead of having it
// copied: the image's blocks are its own and its Create is DibImage's, and the turn gives it
// new geometry, so it would give the block up anyway.
bool CanHandOverPixels(const DibImage& image) {
    const std::type_info& type = typeid(image);
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    return (type == typeid(DibImage) || type == typeid(FCObjImage)) && Is32Bit(image) && width != height &&
           DibGeometryFits(height, width, kTurnedBitCount);
}

// The turn's new geometry given to the image, with rows that the run writes whole, after its
// pixel block became the backup's. False when the image could not take them: it then has its
// picture back and the backup is empty, as when a re-created image takes back a copy's blocks.
bool HandOverPixels(DibImage& image, DibImage& backup) {
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    unsigned char* turned = NewUnsetPixelBlock(DibPixelBlockSize(height, width, kTurnedBitCount));
    if (!turned) return false;
    if (!CreateWithPixelBlock(backup, width, height, kTurnedBitCount, image.m_pBits)) {
        FreePixelBlock(turned);
        return false;
    }
    image.m_pBits = nullptr;
    if (!CreateWithPixelBlock(image, height, width, kTurnedBitCount, turned)) {
        FreePixelBlock(turned);
        TakeBlocksBack(image, backup);
        return false;
    }
    return true;
}

// The backup is the picture itself where it can be handed over, else a copy of it.
void EnterTurn(FCPixelRotate90& effect, FCObjImage* img, tagRECT& rect) {
    DibImage& image = *img;
    if (!CanHandOverPixels(image)) return effect.FCPixelRotate90::OnEnterProcess(img, rect);
    auto backup = std::make_unique<FCObjImage>();
    const bool turned = HandOverPixels(image, *backup);
    if (!turned && backup->m_pInfo) return effect.FCPixelRotate90::OnEnterProcess(img, rect);
    delete effect.m_pBackupImage;
    effect.m_pBackupImage = backup.release();
    if (!turned) return SkipRun(rect);
    rect = tagRECT{0, 0, ImageWidth(image), ImageHeight(image)};
}

// Bands of rows through the vector tiles at 32 bits; pixel by pixel at other depths. The
// source of pixel (x, y) is origin + x * across + y * along.
template <typename Source>
void TurnRows(const DibImage* picture, const PixelRun& run, Source source, ptrdiff_t across, ptrdiff_t along) {
    if (!picture) return;  // the run was skipped: it has no rows
    const DibImage& backup = *picture;
    DibImage& image = run.Image();
    const int bytes = WholePixelBytes(image);
    if (ImageBitCount(image) != kTurnedBitCount)
        return run.ForEachPixel(
            [&](int x, int y, uint8_t* pixel) { CopyWholePixel(pixel, source(backup, x, y), bytes); });
    const auto turnRows = PickTurnRowKernels().turnRows;
    const int left = run.Rect().left;
    const ptrdiff_t outNext = -static_cast<ptrdiff_t>(image.GetPitch());
    run.ForEachBand(turn_rows::kBandRows, [&](int top, int bottom) {
        turnRows(source(backup, left, top), across, along, run.First(top), outNext, run.Width(), bottom - top);
    });
}

}  // namespace

namespace rastrelle {

// Each output row is a column of the backup: read upwards for a clockwise turn, downwards for
// an anticlockwise one.
template <>
struct RowPath<FCPixelRotate90> {
    static void Enter(FCPixelRotate90& effect, FCObjImage* img, tagRECT& rect) { EnterTurn(effect, img, rect); }
    static void Run(FCPixelRotate90& effect, const PixelRun& run) {
        const DibImage* backup = effect.m_pBackupImage;
        TurnRows(backup, run, ClockwiseSource, backup ? backup->GetPitch() : 0, kTurnedBitCount / 8);
    }
};

template <>
struct RowPath<FCPixelRotate270> {
    static void Enter(FCPixelRotate270& effect, FCObjImage* img, tagRECT& rect) { EnterTurn(effect, img, rect); }
    static void Run(FCPixelRotate270& effect, const PixelRun& run) {
        const DibImage* backup = effect.m_pBackupImage;
        TurnRows(backup, run, AnticlockwiseSource, backup ? -ptrdiff_t{backup->GetPitch()} : 0, -kTurnedBitCount / 8);
    }
};

constinit const RowHooks kRotate90Rows = HooksFor<FCPixelRotate90>();
constinit const RowHooks kRotate270Rows = HooksFor<FCPixelRotate270>();

}  // namespace rastrelle

FCPixelRotate90::FCPixelRotate90() = default;

FCPixelRotate90::~FCPixelRotate90() = default;

bool FCPixelRotate90::ValidateColorBits(const FCObjImage* img) { return HasWholeBytePixels(img); }

// The image becomes bH x bW and the whole of it is processed, whatever the rectangle.
void FCPixelRotate90::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    DibImage* backup = TakeBackup(*this, img);
    if (!backup) return SkipRun(rect);
    const int turnedWidth = ImageHeight(*backup);
    const int turnedHeight = ImageWidth(*backup);
    DibImage& image = *img;
    if (!RecreateImage(image, turnedWidth, turnedHeight, ImageBitCount(*backup), backup)) return SkipRun(rect);
    CopyColourTable(*backup, image);
    rect = tagRECT{0, 0, turnedWidth, turnedHeight};
}

// The top row of the result is the left column of the source read upwards.
void FCPixelRotate90::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    CopyWholePixel(pixel, ClockwiseSource(*m_pBackupImage, x, y), WholePixelBytes(*img));
}

FCPixelRotate270::FCPixelRotate270() = default;

FCPixelRotate270::~FCPixelRotate270() = default;

void FCPixelRotate270::ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) {
    CopyWholePixel(pixel, AnticlockwiseSource(*m_pBackupImage, x, y), WholePixelBytes(*img));
}
