// Entry points that hosts were built against but that perform no transformation: they
// report 1 (DITransform 0 for missing points) and leave the images alone.
#include <rastrelle/geometry.h>

int ImageTransform(DibImage*, DibImage const*, TRANSFORM_POINTS&, int, int, int, int, IMAGE_INTERPOLATION) {
    return 1;
}

int DITransform(void* dst, void* src, TRANSFORM_POINTS* points, int srcX, int srcY, int w, int h,
                IMAGE_INTERPOLATION mode) {
    if (!points) return 0;
    return ImageTransform(static_cast<DibImage*>(dst), static_cast<DibImage const*>(src), *points, srcX, srcY, w, h,
                          mode);
}

int Equation(int, int, int, int, int, int, int, int, int, int, int& x, int& y) {
    x = 0;
    y = 0;
    return 1;
}

int TransXY(tagPOINT&, tagPOINT&, tagPOINT&, tagPOINT&, tagPOINT&, tagPOINT&, tagPOINT&, tagPOINT&, int, int,
            int& outX, int& outY) {
    outX = 0;
    outY = 0;
    return 1;
}
