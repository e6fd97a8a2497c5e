// Letterboxing a picture: load it, fit it into a frame of another size with its aspect kept and
// bars on the spare sides, and save the frame as a JPEG.
//
//   letterbox [input output width height]
//
// Without arguments it first makes a picture of its own (a colour gradient, saved as
// letterbox-input.jpg beside the program) and fits it into 1280 x 720 as letterbox-output.jpg.
#include <rastrelle/accel.h>
#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>
#include <rastrelle/text.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kPictureWidth = 1600;
constexpr int kPictureHeight = 1200;
constexpr int kMaxSide = 16384;
constexpr const wchar_t* kJpeg = L"image/jpeg";

std::wstring Wide(const std::string& path) {
    std::vector<wchar_t> units(path.size() + 1);
    APathToUPath(path.c_str(), units.data());
    return units.data();
}

// Runs one step and prints its name and how long it took.
template <typename Step>
bool Timed(const char* what, Step step) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%-44s %8.2f ms%s\n", what, took.count(), ok ? "" : "  FAILED");
    return ok;
}

// A gradient with a grid, so the fit and the bars are easy to see.
bool MakePicture(const std::wstring& path) {
    void* picture = DICreate();
    bool ok = DISetContent(picture, kPictureWidth, kPictureHeight, 32) == 1;
    if (ok) {
        uint8_t* bits = DIGetBits(picture);
        const int pitch = DIGetPitch(picture);
        for (int row = 0; row < kPictureHeight; ++row) {
            const int y = kPictureHeight - 1 - row;  // rows are stored bottom-up
            for (int x = 0; x < kPictureWidth; ++x) {
                uint8_t* p = bits + row * pitch + 4 * x;
                const bool grid = x % 100 == 0 || y % 100 == 0;
                p[0] = grid ? 255 : static_cast<uint8_t>(255 * y / kPictureHeight);
                p[1] = grid ? 255 : static_cast<uint8_t>(128 + 127 * (x + y) / (kPictureWidth + kPictureHeight));
                p[2] = grid ? 255 : static_cast<uint8_t>(255 * x / kPictureWidth);
                p[3] = 255;
            }
        }
        ok = DISaveEx(picture, path.c_str(), kJpeg) == 1;
    }
    DIDestroy(picture);
    return ok;
}

bool ParseSide(const char* text, int& side) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > kMaxSide) return false;
    side = static_cast<int>(value);
    return true;
}

// The folder the program was started from, as given in argv[0] ("" when it has none).
std::string ProgramFolder(const char* argv0) {
    const std::string self = argv0 ? argv0 : "";
    const auto slash = self.rfind('/');
    return slash == std::string::npos ? std::string() : self.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, output;
    int width = kDefaultWidth, height = kDefaultHeight;
    if (argc == 5) {
        input = argv[1];
        output = argv[2];
        if (!ParseSide(argv[3], width) || !ParseSide(argv[4], height)) {
            std::fprintf(stderr, "width and height must be whole numbers from 1 to %d\n", kMaxSide);
            return 2;
        }
    } else if (argc == 1) {
        const std::string folder = ProgramFolder(argv[0]);
        input = folder + "letterbox-input.jpg";
        output = folder + "letterbox-output.jpg";
        const std::string what = "made a " + std::to_string(kPictureWidth) + " x " + std::to_string(kPictureHeight) +
                                 " gradient as " + input;
        if (!Timed(what.c_str(), [&] { return MakePicture(Wide(input)); })) return 1;
    } else {
        std::fprintf(stderr, "usage: %s [input output width height]\n", argv[0]);
        return 2;
    }

    void* source = nullptr;
    void* frame = nullptr;
    Timed("created two images", [&] {
        source = DICreate();
        frame = DICreate();
        return source && frame;
    });
    bool ok = Timed(("loaded " + input).c_str(), [&] { return DILoadImage(source, Wide(input).c_str()) == 1; });
    if (ok) {
        std::printf("  the picture is %d x %d\n", DIGetWidth(source), DIGetHeight(source));
        const std::string sized = "sized the frame to " + std::to_string(width) + " x " + std::to_string(height);
        ok = Timed(sized.c_str(), [&] { return DISetContent(frame, width, height, 32) == 1; });
    }
    ok = ok && Timed("fitted the picture into the frame (letterbox)",
                     [&] { return ippResize(source, frame, RESIZE_LETTERBOX) == 1; });
    ok = ok && Timed(("saved " + output + " as JPEG").c_str(),
                     [&] { return DISaveEx(frame, Wide(output).c_str(), kJpeg) == 1; });
    Timed("destroyed both images", [&] {
        DIDestroy(source);
        DIDestroy(frame);
        return true;
    });
    return ok ? 0 : 1;
}
