// A host's processor built without type information (-fno-rtti, set in tests/CMakeLists.txt
// except for the sanitizer builds), as hosts that disable it build theirs: its virtual table
// holds no type information.
#include "no_rtti_host.h"

#include <rastrelle/pcl_color_effects.h>

namespace pcltest {

namespace {

class CountingInvertWithoutTypes : public FCPixelInvert {
public:
    explicit CountingInvertWithoutTypes(int& pixels) : pixels_(pixels) {}
    void ProcessPixel(FCObjImage* img, int x, int y, unsigned char* pixel) override {
        ++pixels_;
        FCPixelInvert::ProcessPixel(img, x, y, pixel);
    }

private:
    int& pixels_;
};

}  // namespace

std::unique_ptr<FCSinglePixelProcessBase> MakeInvertWithoutTypes(int& pixels) {
    return std::make_unique<CountingInvertWithoutTypes>(pixels);
}

}  // namespace pcltest
