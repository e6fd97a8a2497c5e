/* A host: makes an image through the handles and asks an accelerated operation for something it
 * refuses, which it logs through KXLogEx. */
#include <rastrelle/accel.h>
#include <rastrelle/handles.h>

#include <stdio.h>

int main(void) {
    void* image = DICreate();
    if (!image || DISetContent(image, 3, 2, 24) != 1) return 1;
    printf("host: %d x %d, pitch %d\n", DIGetWidth(image), DIGetHeight(image), DIGetPitch(image));
    fflush(stdout);
    DIDestroy(image);
    return ippResize(NULL, NULL, RESIZE_STRETCH) == 0 ? 0 : 1;
}
