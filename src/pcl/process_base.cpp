#include <rastrelle/pcl_image.h>

#include "pcl/image_view.h"

#include <memory>

using namespace rastrelle;

namespace {

inline constexpr int kMinBitCount = 24;

}  // namespace

FCSinglePixelProcessBase::FCSinglePixelProcessBase() : m_pProcessRect(nullptr), m_pBackupImage(nullptr) {}

FCSinglePixelProcessBase::~FCSinglePixelProcessBase() {
    delete m_pProcessRect;
    delete m_pBackupImage;
}

bool FCSinglePixelProcessBase::ValidateColorBits(const FCObjImage* img) {
    if (!img) return false;
    const DibImage& image = *img;
    return image.m_pInfo && image.m_pInfo->biBitCount >= kMinBitCount;
}

void FCSinglePixelProcessBase::SetProcessRect(const tagRECT* rect) {
    if (!rect) {
        delete m_pProcessRect;
        m_pProcessRect = nullptr;
        return;
    }
    if (!m_pProcessRect) m_pProcessRect = new tagRECT;
    *m_pProcessRect = *rect;
}

// The copy is made before the old backup goes, so img may be the backup itself, and an
// allocation failure leaves the old backup in place.
void FCSinglePixelProcessBase::SetBackupImage(const FCObjImage* img) {
    if (!img) return;
    auto copy = std::make_unique<FCObjImage>();
    copy->CopyFrom(*img);
    delete m_pBackupImage;
    m_pBackupImage = copy.release();
}
