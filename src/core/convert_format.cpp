#include <rastrelle/dib_image.h>
#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>
#include <rastrelle/resize_wrappers.h>
#include <rastrelle/text.h>

#include "core/handle_image.h"
#include "core/temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

using rastrelle::AsImage;
using rastrelle::TemporaryFolder;

namespace {

constexpr int kWidePathUnits = 2048;
constexpr char kFolderPattern[] = "/RastrelleXXXXXX";
constexpr char kFileName[] = "/image.bmp";

// A folder of the system's temporary area that only this user can enter, made afresh for one
// call (so no other call or user can reach its files) and removed when it goes.
class PrivateFolder {
public:
    PrivateFolder() {
        std::string pattern = TemporaryFolder() + kFolderPattern;
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        if (!path_.empty()) rmdir(path_.c_str());
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The path as wide units in a zeroed buffer; false when it does not convert whole.
bool WidenPath(const std::string& path, unsigned int (&wide)[kWidePathUnits]) {
    std::memset(wide, 0, sizeof wide);
    const auto* begin = reinterpret_cast<const unsigned char*>(path.c_str());
    return ConvertUTF8toUTF32(begin, begin + path.size() + 1, wide, wide + kWidePathUnits, convLenient) == convOk;
}

// Writes the image as BMP and reads the file back through the codec into an image that is
// then released: the conversion's round trip, whose results nothing keeps.
void RoundTripThroughBmp(DibImage& image) {
    const PrivateFolder folder;
    if (folder.Path().empty()) return;
    const std::string file = folder.Path() + kFileName;
    unsigned int wide[kWidePathUnits];
    if (!WidenPath(file, wide)) return;
    const auto* path = reinterpret_cast<const wchar_t*>(wide);
    image.Save(path);
    void* loaded = DICreate();
    Image32LoadFile(AsImage(loaded), path);
    DIDestroy(loaded);
    std::remove(file.c_str());
}

}  // namespace

int DIConvertFormat(void* image, int bitCount) {
    if (DIGetBitCount(image) == bitCount) return 1;
    if (!image) return 0;
    RoundTripThroughBmp(*AsImage(image));
    return 1;
}
