/* The public C headers compile as C and the library links from C. */
#include <rastrelle/accel.h>
#include <rastrelle/accel_color.h>
#include <rastrelle/accel_filters.h>
#include <rastrelle/accel_tone.h>
#include <rastrelle/accel_warp.h>
#include <rastrelle/exif.h>
#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>
#include <rastrelle/text.h>

#include <stdio.h>

int main(void) {
    void* image = DICreate();
    /* Three 24-bit pixels take 9 bytes, rounded up to a multiple of four for a pitch of 12; two
       rows make 24. */
    int ok = DISetContent(image, 3, 2, 24) == 1 && DIGetPitch(image) == 12 && DIGetDataSize(image) == 24;
    DIDestroy(image);
    /* After a failed check the && skips the later calls, and main returns 1. */
    ok = ok && GetExifInfo(NULL, NULL, NULL) == 0;
    ok = ok && ippResize(NULL, NULL, RESIZE_LETTERBOX) == 0 && ippMirror(NULL, MIRROR_BOTH) == NULL;
    if (!ok) return 1;
    printf("c api ok\n");
    return 0;
}
