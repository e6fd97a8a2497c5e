/* Creates, sizes, copies and destroys images through the handle interface. */
#include <rastrelle/handles.h>

#include <stdio.h>

static void describe(const char* name, void* image) {
    printf("%s: %d x %d, %d bits, pitch %d, %d bytes of pixels\n", name, DIGetWidth(image), DIGetHeight(image),
           DIGetBitCount(image), DIGetPitch(image), DIGetDataSize(image));
}

int main(void) {
    void* picture = DICreate();
    void* copy = DICreate();
    if (!DISetContent(picture, 640, 480, 32)) {
        fprintf(stderr, "could not size the image\n");
        return 1;
    }
    describe("picture", picture);
    DIGetBits(picture)[0] = 0xFF; /* the first blue byte of the bottom row */
    describe("copy before", copy);
    DIDestroy(copy);
    copy = DICreateIndirect((unsigned char*)DIGetBitmapInfo(picture), DIGetBits(picture));
    describe("copy", copy);
    printf("first byte of the copy: %d\n", DIGetBits(copy)[0]);
    DIDestroy(copy);
    DIDestroy(picture);
    return 0;
}
