// The handle functions of image files.
#include <rastrelle/image_files.h>

#include <rastrelle/dib_image.h>

namespace {

DibImage* ImageOf(void* handle) { return static_cast<DibImage*>(handle); }

}  // namespace

extern "C" {

int DISave(void* handle, const wchar_t* path) { return handle ? ImageOf(handle)->Save(path ? path : L"") : 0; }

}  // extern "C"
