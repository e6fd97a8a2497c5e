// The handle functions of image files.
#include <rastrelle/image_files.h>

#include <rastrelle/dib_image.h>

namespace {

DibImage* ImageOf(void* handle) { return static_cast<DibImage*>(handle); }

}  // namespace

extern "C" {

// A null path becomes the empty string before Save sees it, unlike in the other handle functions
// here, which pass the path on as it came.
int DISave(void* handle, const wchar_t* path) { return handle ? ImageOf(handle)->Save(path ? path : L"") : 0; }

// Only the handle is tested here, since ImageSaveFile itself returns 0 for a null path or MIME
// string.
int DISaveEx(void* handle, const wchar_t* path, const wchar_t* mime) {
    return handle ? ImageSaveFile(ImageOf(handle), path, mime) : 0;
}

int DILoadImage32B(void* handle, const wchar_t* path) { return handle ? Image32LoadFile(ImageOf(handle), path) : 0; }

int DILoadImage(void* handle, const wchar_t* path) { return handle ? ImageLoadFile(ImageOf(handle), path) : 0; }

}  // extern "C"
