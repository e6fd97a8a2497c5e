// Fills, checkerboards, masks, block transfers, blends and the resize wrappers with
// host-chosen arguments anywhere in the int range, on small images of every depth, sometimes
// with the same image on both sides.
#include <rastrelle/blend.h>
#include <rastrelle/fills_blits.h>
#include <rastrelle/handles.h>
#include <rastrelle/resize_wrappers.h>

#include "fuzz_image.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int kMaxSide = 16;
// If entries are picked evenly, 32 comes up three times in eight, since it fills three of the
// eight places; 0 is offered as a depth too.
constexpr int kDepths[] = {0, 1, 8, 16, 24, 32, 32, 32};

void* MakeImage(FuzzInput& in) { return MakeFuzzImage(in, kMaxSide, kMaxSide, kDepths); }

// AlphaBlendExImpl takes DibImage pointers where the other operations take plain handles. The cast
// checks nothing, so pass only handles that MakeImage returned.
DibImage* AsImage(void* handle) { return static_cast<DibImage*>(handle); }

void RunRegionOperation(void* dst, void* src, FuzzInput& in) {
    const int op = in.Take<uint8_t>() % 9;
    // Declarators in one declaration are evaluated left to right, so the same input bytes fill the
    // same variables in every build. All six are taken whatever the operation, even when it uses
    // fewer.
    const int x = in.Take<int32_t>(), y = in.Take<int32_t>(), w = in.Take<int32_t>(), h = in.Take<int32_t>(),
              sx = in.Take<int32_t>(), sy = in.Take<int32_t>();
    switch (op) {
    case 0: DIBltImage(dst, src, x, y, w, h, sx, sy); break;
    case 1: DIBltMask(dst, src, x, y, w, h, sx, sy); break;
    case 2: DIBltMaskEx(dst, src, x, y, w, h, sx, sy); break;
    case 3: DIAlphaBlend(dst, src, x, y, w, h, sx, sy, in.Take<int32_t>()); break;
    case 4: AlphaBlendExImpl(AsImage(dst), AsImage(src), x, y, w, h, sx, sy); break;
    case 5:
        AlphaBlendExImpl(AsImage(dst), AsImage(src), x, y, w, h, sx, sy, in.Take<int32_t>(), in.Take<int32_t>());
        break;
    case 6: DIMergeImage(dst, src, x, y, w, h, sx, sy, in.Take<int32_t>(), in.Take<int32_t>()); break;
    case 7: DIFillColor32Ex(dst, in.Take<uint32_t>(), x, y, w, h); break;
    default:
        // Chosen by a byte after the others, so that inputs that end here keep their meaning.
        switch (in.Take<uint8_t>() % 3) {
        case 0: DIFillPatchColor32Ex(dst, w, h, 0xFF0000FFu, 0xFF00FF00u, x, y); break;
        case 1: DIFillPatchColor32(dst, w, h, 0xFF0000FFu, 0xFF00FF00u); break;
        // Here x doubles as the colour, so no further bytes are taken; -1 becomes 0xFFFFFFFF.
        default: DIFillColor32(dst, static_cast<uint32_t>(x)); break;
        }
        break;
    }
}

void RunResampling(void* dst, void* src, FuzzInput& in) {
    const int op = in.Take<uint8_t>() % 7;
    const int dx = in.Take<int32_t>(), dy = in.Take<int32_t>(), dw = in.Take<int32_t>(), dh = in.Take<int32_t>();
    const int sx = in.Take<int32_t>(), sy = in.Take<int32_t>(), sw = in.Take<int32_t>(), sh = in.Take<int32_t>();
    // The remainder keeps the mode between 0 and 4. The byte is taken even for operations that
    // have no mode.
    const auto mode = static_cast<IMAGE_INTERPOLATION>(in.Take<uint8_t>() % 5);
    switch (op) {
    case 0: DIImageResize(dst, src, mode); break;
    case 1: DIImageResizeEx(dst, src, dx, dy, dw, dh, sx, sy, sw, sh, mode); break;
    case 2: DIImageAlphaResizeEx(dst, src, dx, dy, dw, dh, sx, sy, sw, sh, mode); break;
    case 3: DIImageStretchMaskEx(dst, src, dx, dy, dw, dh, sx, sy, sw, sh); break;
    case 4: {
        // dw and dh go in as the right and bottom edges, not as sizes, so the rectangle may be
        // inverted: dx = 10 with dw = 4 ends left of its start.
        tagRECT rect{dx, dy, dw, dh};
        DIMaskImage(dst, &rect, in.Take<uint32_t>());
        break;
    }
    // A 0 from Small becomes -1, so negative sides are tried as well. The thumbnail is a new image
    // that must be destroyed here.
    case 5: DIDestroy(DICreateThumbnail(src, in.Small(2 * kMaxSide) - 1, in.Small(2 * kMaxSide) - 1)); break;
    default:
        switch (in.Take<uint8_t>() % 3) {
        case 0: DIDestroy(ConvertImgTo32B(src)); break;
        case 1: DIImageAlphaResize(dst, src, dx, dy, dw, dh, sx, sy, sw, sh, mode); break;
        default: DIImageStretchMask(dst, src, dx, dy, dw, dh, sx, sy, sw, sh); break;
        }
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    void* src = MakeImage(in);
    const bool same = in.Take<uint8_t>() & 1;
    // With one image in both roles, other stays null, so the two DIDestroy calls at the end
    // release src once rather than twice.
    void* other = same ? nullptr : MakeImage(in);
    void* dst = same ? src : other;
    if (in.Take<uint8_t>() & 1) {
        RunRegionOperation(dst, src, in);
    } else {
        RunResampling(dst, src, in);
    }
    DIDestroy(other);
    DIDestroy(src);
    return 0;
}
