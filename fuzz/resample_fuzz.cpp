// Every resampling kernel with host-chosen descriptors that keep the kernels' contract: each
// region inside its buffer, buffers of exactly the bytes they describe (so any read past a row
// or write before one is caught), any scaling and mode, the out-of-contract refusals mixed in.
#include <rastrelle/resample.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    int Upto(int limit) { return Byte() % (limit + 1); }

private:
    const uint8_t* data_;
    size_t size_;
};

constexpr int kMaxSide = 40;

// A buffer of pitch x height bytes and a descriptor with a region inside width x height.
struct Image {
    std::vector<uint8_t> bytes;
    IMG_PARAM param{};

    Image(Input& in, int bitCount, int pitch, int width, int height) : bytes(static_cast<size_t>(pitch) * height) {
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + in.Byte());
        const int x = in.Upto(width - 1);
        const int y = in.Upto(height - 1);
        param = {bytes.data(), width, height, pitch, bitCount, x, y, in.Upto(width - x), in.Upto(height - y)};
        if (in.Byte() == 0xFF) param.nRoiX = -1 - in.Byte();  // refused
    }
};

int Side(Input& in) { return 1 + in.Upto(kMaxSide - 1); }

int BitmapPitch(int bitCount, int width) { return ((bitCount * width + 31) >> 3) & ~3; }

// Bottom-up bitmaps of the given depths; regions in pixels.
void Bitmaps(Input& in, int which) {
    static constexpr int kDepths[] = {8, 24, 32};
    const int srcBits = which < 4 ? 32 : kDepths[in.Upto(2)];
    const int sw = Side(in), sh = Side(in), dw = Side(in), dh = Side(in);
    Image src(in, srcBits, BitmapPitch(srcBits, sw), sw, sh);
    Image dst8(in, 8, BitmapPitch(8, dw), dw, dh);
    Image dst32(in, 32, BitmapPitch(32, dw), dw, dh);
    const auto mode = static_cast<IMAGE_INTERPOLATION>(in.Upto(5) - 1);
    switch (which) {
        case 0: ImageResize(src.param, dst32.param, mode); break;
        case 1: ImageAlphaResize(src.param, dst32.param, mode); break;
        case 2: DIB_ResizeNear(src.param, dst32.param); break;
        case 3: CalcResizeScaleforRotate(src.param, in.Byte()); break;
        case 4: ImageStretchMask(src.param, dst32.param); break;
        case 5: StretchMaskResizeNear(src.param, dst32.param); break;
        default: {
            Image src8(in, 8, BitmapPitch(8, sw), sw, sh);
            ImageResize8(src8.param, dst8.param, mode);
        }
    }
}

// Top-down planes: luma kernels, and YV12 frames whose chroma planes have half the size.
void Planes(Input& in, int which) {
    const int sw = Side(in), sh = Side(in), dw = Side(in), dh = Side(in);
    const auto mode = static_cast<IMAGE_INTERPOLATION>(in.Upto(5) - 1);
    Image src(in, 8, sw + in.Upto(3), sw, sh);
    Image dst(in, 8, dw + in.Upto(3), dw, dh);
    if (which == 0) {
        ImageResizeY(src.param, dst.param, mode, 0);
    } else if (which == 1) {
        DIB_ResizeBiLinerY_Simulate(src.param, dst.param);
    } else {
        const int scw = (sw + 1) / 2, sch = (sh + 1) / 2, dcw = (dw + 1) / 2, dch = (dh + 1) / 2;
        std::vector<uint8_t> su(static_cast<size_t>(scw) * sch, 1), sv(su.size(), 2);
        std::vector<uint8_t> du(static_cast<size_t>(dcw) * dch), dv(du.size());
        ImageResizeYV12(src.param, src.bytes.data(), su.data(), sv.data(), src.param.nPitch, scw, scw, dst.param,
                        dst.bytes.data(), du.data(), dv.data(), dst.param.nPitch, dcw, dcw, mode, 0);
        ImageResizeYV444(src.param, src.bytes.data(), src.bytes.data(), src.bytes.data(), src.bytes.data(),
                         src.param.nPitch, src.param.nPitch, src.param.nPitch, src.param.nPitch, dst.param,
                         dst.bytes.data(), dst.bytes.data(), dst.bytes.data(), dst.bytes.data(), dst.param.nPitch,
                         dst.param.nPitch, dst.param.nPitch, dst.param.nPitch, mode);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    const int which = in.Upto(9);
    if (which < 7) {
        Bitmaps(in, which);
    } else {
        Planes(in, which - 7);
    }
    return 0;
}
