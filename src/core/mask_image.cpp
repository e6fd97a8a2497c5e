#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "core/blend_percent.h"
#include "core/handle_image.h"

#include <climits>
#include <cstdint>

using namespace rastrelle;

namespace {

struct Span {
    int start, size;
};

// The span [from, to) as the fill takes it. A size beyond the int range is moved into it: a
// span longer than INT_MAX starts below 0, so it is given from 0 instead; one whose size is
// below INT_MIN covers nothing either way.
Span FillSpan(int from, int to) {
    const int64_t size = int64_t{to} - from;
    if (size > INT_MAX) return {0, to};
    if (size < INT_MIN) return {from, INT_MIN};
    return {from, static_cast<int>(size)};
}

}  // namespace

int DIMaskImage(void* image, tagRECT* rect, unsigned int colour) {
    if (!rect) return 0;
    // The cover: the colour everywhere but the rectangle, which is clear. Only its size
    // matters, since the fill overwrites every pixel.
    void* cover = DICreate();
    if (image) DISetContent(cover, DIGetWidth(image), DIGetHeight(image), 32);
    DIFillColor32Ex(cover, colour, 0, 0, -1, -1);
    const Span across = FillSpan(rect->left, rect->right);
    const Span down = FillSpan(rect->top, rect->bottom);
    DIFillColor32Ex(cover, 0, across.start, down.start, across.size, down.size);
    AlphaBlendEx(AsImage(image), AsImage(cover), 0, 0, -1, -1, 0, 0, kPercentFull, kPercentFull);
    DIDestroy(cover);
    return 1;
}
