// Loading and saving a 3840 x 2160 JPEG and PNG through the handles, side by side with the
// codec libraries' own APIs doing the same job on the same file (read the file, decode to
// 8-bit blue, green, red, alpha; or encode and write the file). The bare loads decode into a
// block the caller keeps from call to call (and, for reference, into one made for each call),
// so the ratio of a DILoadImage row to its bare row is all that the handle path adds over the
// library, a new image's block included. A load into an image of the picture's geometry keeps
// the image's block and pays for one copy into it. A 12-megapixel JPEG shows what a frame costs
// whose block (48 MB) is larger than any the allocator keeps for reuse: every load into a new
// image maps its block afresh, as every bare decode into a fresh block does.
#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>

#include "codec_peers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
constexpr size_t kBgraBytes = size_t{4} * kWidth * kHeight;
constexpr int kLargeWidth = 4000;
constexpr int kLargeHeight = 3000;
constexpr size_t kLargeBgraBytes = size_t{4} * kLargeWidth * kLargeHeight;
constexpr int kJpegQuality = 90;  // what the codec layer writes too

struct ImageDeleter {
    void operator()(void* handle) const { DIDestroy(handle); }
};
using Handle = std::unique_ptr<void, ImageDeleter>;

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A photograph-like 24-bit picture: smooth light with a little sensor noise, so that both
// codecs have realistic work to do.
Handle MakePicture(int width, int height) {
    Handle image(DICreate());
    DISetContent(image.get(), width, height, 24);
    uint8_t* bits = DIGetBits(image.get());
    const int pitch = DIGetPitch(image.get());
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bits + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 29);
            row[3 * x + 0] = static_cast<uint8_t>((x * 255 / width + grain) & 0xFF);
            row[3 * x + 1] = static_cast<uint8_t>((y * 255 / height + grain) & 0xFF);
            row[3 * x + 2] = static_cast<uint8_t>(((x + y) * 127 / (width + height) + 64 + grain) & 0xFF);
        }
    }
    return image;
}

// The picture and its files, made once in a private folder that is removed at exit.
struct Files {
    std::string folder;
    std::string jpeg;
    std::string png;
    std::string largeJpeg;
    Handle picture;

    Files() : picture(MakePicture(kWidth, kHeight)) {
        std::string pattern = (std::filesystem::temp_directory_path() / "rastrelle-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        jpeg = folder + "/picture.jpg";
        png = folder + "/picture.png";
        if (!DISaveEx(picture.get(), Wide(jpeg).c_str(), L"image/jpeg")) std::abort();
        if (!DISaveEx(picture.get(), Wide(png).c_str(), L"image/png")) std::abort();
        largeJpeg = folder + "/large.jpg";
        if (!DISaveEx(MakePicture(kLargeWidth, kLargeHeight).get(), Wide(largeJpeg).c_str(), L"image/jpeg"))
            std::abort();
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

void LoadThroughHandle(benchmark::State& state, const std::string& path) {
    const std::wstring wide = Wide(path);
    for (auto _ : state) {
        Handle image(DICreate());
        if (!DILoadImage(image.get(), wide.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(DIGetBits(image.get()));
    }
}

// Into an image that already has the picture's geometry, so its blocks are reused.
void LoadIntoSameGeometry(benchmark::State& state, const std::string& path) {
    const std::wstring wide = Wide(path);
    Handle image(DICreate());
    DISetContent(image.get(), kWidth, kHeight, 32);
    for (auto _ : state) {
        if (!DILoadImage(image.get(), wide.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(DIGetBits(image.get()));
    }
}

void BM_LoadJpeg_DILoadImage(benchmark::State& state) { LoadThroughHandle(state, TheFiles().jpeg); }
void BM_LoadJpeg_DILoadImage_SameGeometry(benchmark::State& state) { LoadIntoSameGeometry(state, TheFiles().jpeg); }

void DecodeJpegIntoKeptBlock(benchmark::State& state, const std::string& path, size_t bytes) {
    tjhandle tj = tjInitDecompress();
    const std::unique_ptr<uint8_t[]> pixels(new uint8_t[bytes]);
    for (auto _ : state) {
        if (!codec_peers::DecodeJpegFile(tj, path, codec_peers::KeptBlock{pixels.get(), bytes}))
            state.SkipWithError(tjGetErrorStr2(tj));
        benchmark::DoNotOptimize(pixels.get());
    }
    tjDestroy(tj);
}

void DecodeJpegIntoFreshBlocks(benchmark::State& state, const std::string& path) {
    tjhandle tj = tjInitDecompress();
    for (auto _ : state) {
        const std::unique_ptr<uint8_t[]> pixels = codec_peers::DecodeJpegFile(tj, path);
        if (!pixels) state.SkipWithError(tjGetErrorStr2(tj));
        benchmark::DoNotOptimize(pixels.get());
    }
    tjDestroy(tj);
}

void BM_LoadJpeg_TurboJPEG(benchmark::State& state) { DecodeJpegIntoKeptBlock(state, TheFiles().jpeg, kBgraBytes); }
void BM_LoadJpeg_TurboJPEG_FreshBlock(benchmark::State& state) { DecodeJpegIntoFreshBlocks(state, TheFiles().jpeg); }

void BM_LoadLargeJpeg_DILoadImage(benchmark::State& state) { LoadThroughHandle(state, TheFiles().largeJpeg); }
void BM_LoadLargeJpeg_TurboJPEG(benchmark::State& state) {
    DecodeJpegIntoKeptBlock(state, TheFiles().largeJpeg, kLargeBgraBytes);
}
void BM_LoadLargeJpeg_TurboJPEG_FreshBlock(benchmark::State& state) {
    DecodeJpegIntoFreshBlocks(state, TheFiles().largeJpeg);
}

void BM_LoadPng_DILoadImage(benchmark::State& state) { LoadThroughHandle(state, TheFiles().png); }
void BM_LoadPng_DILoadImage_SameGeometry(benchmark::State& state) { LoadIntoSameGeometry(state, TheFiles().png); }

void BM_LoadPng_libpng(benchmark::State& state) {
    const std::unique_ptr<uint8_t[]> pixels(new uint8_t[kBgraBytes]);
    for (auto _ : state) {
        if (!codec_peers::DecodePngFile(TheFiles().png, codec_peers::KeptBlock{pixels.get(), kBgraBytes}))
            state.SkipWithError("libpng decode failed");
        benchmark::DoNotOptimize(pixels.get());
    }
}

void BM_LoadPng_libpng_FreshBlock(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<uint8_t[]> pixels = codec_peers::DecodePngFile(TheFiles().png);
        if (!pixels) state.SkipWithError("libpng decode failed");
        benchmark::DoNotOptimize(pixels.get());
    }
}

void SaveThroughHandle(benchmark::State& state, const wchar_t* mime, const char* name) {
    const std::wstring path = Wide(TheFiles().folder + "/" + name);
    for (auto _ : state) {
        if (!DISaveEx(TheFiles().picture.get(), path.c_str(), mime)) state.SkipWithError("save failed");
    }
}

void BM_SaveJpeg_DISaveEx(benchmark::State& state) { SaveThroughHandle(state, L"image/jpeg", "saved.jpg"); }

// TurboJPEG reads the image's bottom-up rows directly, as the handle path hands them over.
void BM_SaveJpeg_TurboJPEG(benchmark::State& state) {
    void* picture = TheFiles().picture.get();
    const std::string path = TheFiles().folder + "/bare.jpg";
    tjhandle tj = tjInitCompress();
    for (auto _ : state) {
        if (!codec_peers::EncodeJpegFile(tj, path, DIGetBits(picture), -DIGetPitch(picture), kWidth, kHeight,
                                         kJpegQuality))
            state.SkipWithError(tjGetErrorStr2(tj));
    }
    tjDestroy(tj);
}

void BM_SavePng_DISaveEx(benchmark::State& state) { SaveThroughHandle(state, L"image/png", "saved.png"); }

void BM_SavePng_libpng(benchmark::State& state) {
    void* picture = TheFiles().picture.get();
    const std::string path = TheFiles().folder + "/bare.png";
    for (auto _ : state) {
        if (!codec_peers::EncodePngFile(path, DIGetBits(picture), -DIGetPitch(picture), kWidth, kHeight))
            state.SkipWithError("libpng encode failed");
    }
}

}  // namespace

BENCHMARK(BM_LoadJpeg_TurboJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpeg_TurboJPEG_FreshBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpeg_DILoadImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpeg_DILoadImage_SameGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargeJpeg_TurboJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargeJpeg_TurboJPEG_FreshBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargeJpeg_DILoadImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_libpng_FreshBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_DILoadImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPng_DILoadImage_SameGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveJpeg_TurboJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveJpeg_DISaveEx)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePng_libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePng_DISaveEx)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TheFiles();  // made before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
