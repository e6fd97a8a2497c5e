#include <rastrelle/dib_image.h>

#include <new>

GraphImage::GraphImage() : m_pExtra(nullptr) {}

// The pixel block is the host's: drop it before the base destructor would release it.
GraphImage::~GraphImage() {
    m_pBits = nullptr;
    if (m_pExtra) ::operator delete(m_pExtra);
    m_pExtra = nullptr;
}

int GraphImage::Create(int, int, int) { return 0; }
