// Frame operations the host may call that do nothing: they read and write nothing and
// report success.
#include <rastrelle/resample.h>

int ImageRotateYV12(const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int, const IMG_PARAM&,
                    unsigned char*, unsigned char*, unsigned char*, int, int, int, IMAGE_INTERPOLATION, int) {
    return 1;
}

int ImageDragYUV(const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int, const IMG_PARAM&,
                 unsigned char*, unsigned char*, unsigned char*, int, int, int, IMAGE_INTERPOLATION, int) {
    return 1;
}

int ImageRotateResizeYUV(const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int,
                         const IMG_PARAM&, unsigned char*, unsigned char*, unsigned char*, int, int, int,
                         IMAGE_INTERPOLATION, int) {
    return 1;
}
