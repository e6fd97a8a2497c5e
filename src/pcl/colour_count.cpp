#include <rastrelle/pcl_neighbourhood_effects.h>

#include "pcl/pixel_channels.h"

#include <memory>

namespace {

// One entry per 24-bit colour, and one spare.
inline constexpr int kColours = 1 << 24;
inline constexpr int kSeenEntries = kColours + 1;

int ColourKey(const uint8_t* pixel) {
    return pixel[rastrelle::kBlue] + pixel[rastrelle::kGreen] * 256 + pixel[rastrelle::kRed] * 65536;
}

}  // namespace

FCPixelColorsCount::FCPixelColorsCount() : m_nCount(0) {}

FCPixelColorsCount::~FCPixelColorsCount() = default;

void FCPixelColorsCount::OnEnterProcess(FCObjImage*, tagRECT&) {
    m_nCount = 0;
    m_pSeen = std::make_unique<uint8_t[]>(kSeenEntries);
}

void FCPixelColorsCount::ProcessPixel(FCObjImage*, int, int, unsigned char* pixel) {
    uint8_t& seen = m_pSeen[ColourKey(pixel)];
    if (seen) return;
    seen = 1;
    ++m_nCount;
}

void FCPixelColorsCount::OnLeaveProcess(FCObjImage*) { m_pSeen.reset(); }

FCPixelGetKeyColor::FCPixelGetKeyColor() : m_bFound(0), m_nKeyColor(0) {}

FCPixelGetKeyColor::~FCPixelGetKeyColor() = default;

// A run that finds no unused colour must not report the previous run's.
void FCPixelGetKeyColor::OnEnterProcess(FCObjImage* img, tagRECT& rect) {
    FCPixelColorsCount::OnEnterProcess(img, rect);
    m_bFound = 0;
}

// The highest unused colour wins: the scan runs down from the top and stops at the first.
void FCPixelGetKeyColor::OnLeaveProcess(FCObjImage* img) {
    if (!m_pSeen) return;
    for (int key = kColours - 1; key >= 0; --key)
        if (!m_pSeen[key]) {
            m_nKeyColor = key;
            m_bFound = 1;
            break;
        }
    FCPixelColorsCount::OnLeaveProcess(img);
}
