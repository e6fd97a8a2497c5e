// The codec layer on a 12-megapixel JPEG and PNG, side by side with TurboJPEG's and libpng's
// own APIs doing the same job (read the file and decode to 8-bit blue, green, red, alpha; or
// encode top-down blue, green, red rows and write the file).
#include "codec.h"
#include "codec_peers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Compares the codec layer with the bare libraries on one shared picture. The fixture synthesises
// the pixels, writes them as a JPEG and a PNG through the layer, and keeps the buffer for the
// encoders. Both decoders of a format therefore read the same file, and both encoders start from
// the same rows. Encoded output goes into the fixture's temporary folder, which is removed with
// the fixture at exit.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// It is passed only to the TurboJPEG encoder. If it differed from the layer's own setting, the two
// JPEG encoding rows would no longer do equal work.
constexpr int kQuality = 90;  // the codec layer's JPEG quality

using Bytes = std::vector<uint8_t>;

// Smooth light with a little grain, top-down blue, green, red rows.
Bytes MakeBgr() {
    // Starting with size_t makes the whole product size_t: 3 x 4000 x 3000 = 36,000,000 bytes.
    Bytes bgr(size_t{3} * kWidth * kHeight);
    uint32_t noise = 2463534242u;
    uint8_t* p = bgr.data();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A xorshift generator: the seed must not be zero, because zero would stay zero for
            // good.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Grain of 0 to 7, added equally to all three channels. The ramps leave room for it:
            // blue peaks at 222 + 7 = 229 and red at 110 + 64 + 7 = 181, so no byte wraps.
            const int grain = static_cast<int>(noise & 7);
            *p++ = static_cast<uint8_t>(x * 223 / kWidth + grain);
            *p++ = static_cast<uint8_t>(y * 223 / kHeight + grain);
            *p++ = static_cast<uint8_t>((x + y) * 111 / (kWidth + kHeight) + 64 + grain);
        }
    }
    return bgr;
}

struct Fixture {
    std::string folder;
    std::string jpeg;
    std::string png;
    // Must stay declared before source, whose initialiser takes this buffer's address; members are
    // initialised in declaration order.
    Bytes bgr = MakeBgr();
    // Borrows the rows of bgr, so it is valid only as long as this fixture is. The stride is 3 x
    // 4000 = 12,000 bytes, without padding.
    kxcodec::EncodeSource source{bgr.data(), 3 * kWidth, kWidth, kHeight, kxcodec::PixelLayout::Bgr24};

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kxcodec-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, which is why it gets the string's
        // writable data and the folder name is read back from pattern.
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        jpeg = folder + "/picture.jpg";
        png = folder + "/picture.png";
        if (!kxcodec::EncodeFile(jpeg.c_str(), kxcodec::FileType::Jpeg, source)) std::abort();
        if (!kxcodec::EncodeFile(png.c_str(), kxcodec::FileType::Png, source)) std::abort();
    }
    ~Fixture() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(folder, ignored);
    }
};

const Fixture& Files() {
    static const Fixture fixture;
    return fixture;
}

void DecodeThroughCodec(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        // Declared inside the loop so that each pass gets a fresh image and releases it, as the
        // peers do with their pixel buffers.
        kxcodec::DecodedImage image;
        // SkipWithError doesn't leave the loop body: the rest of this pass still runs, and the
        // loop ends at its next step.
        if (!kxcodec::DecodeFile(path.c_str(), image)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.pixels.get());
    }
}

void BM_DecodeJpeg_kxcodec(benchmark::State& state) { DecodeThroughCodec(state, Files().jpeg); }
void BM_DecodePng_kxcodec(benchmark::State& state) { DecodeThroughCodec(state, Files().png); }

void BM_DecodeJpeg_TurboJPEG(benchmark::State& state) {
    // One handle serves all passes, so creating and destroying it stays outside the timing.
    tjhandle tj = tjInitDecompress();
    for (auto _ : state) {
        auto pixels = codec_peers::DecodeJpegFile(tj, Files().jpeg);
        if (!pixels) state.SkipWithError(tjGetErrorStr2(tj));
        benchmark::DoNotOptimize(pixels.get());
    }
    tjDestroy(tj);
}

void BM_DecodePng_libpng(benchmark::State& state) {
    for (auto _ : state) {
        auto pixels = codec_peers::DecodePngFile(Files().png);
        if (!pixels) state.SkipWithError("libpng decode failed");
        benchmark::DoNotOptimize(pixels.get());
    }
}

void EncodeThroughCodec(benchmark::State& state, kxcodec::FileType type, const char* name) {
    // The path is built once, and every pass writes over the same file.
    const std::string path = Files().folder + "/" + name;
    for (auto _ : state) {
        if (!kxcodec::EncodeFile(path.c_str(), type, Files().source)) state.SkipWithError("encode failed");
    }
}

void BM_EncodeJpeg_kxcodec(benchmark::State& state) { EncodeThroughCodec(state, kxcodec::FileType::Jpeg, "out.jpg"); }
void BM_EncodePng_kxcodec(benchmark::State& state) { EncodeThroughCodec(state, kxcodec::FileType::Png, "out.png"); }

void BM_EncodeJpeg_TurboJPEG(benchmark::State& state) {
    const std::string path = Files().folder + "/bare.jpg";
    tjhandle tj = tjInitCompress();
    for (auto _ : state) {
        if (!codec_peers::EncodeJpegFile(tj, path, Files().bgr.data(), 3 * kWidth, kWidth, kHeight, kQuality))
            state.SkipWithError(tjGetErrorStr2(tj));
    }
    tjDestroy(tj);
}

void BM_EncodePng_libpng(benchmark::State& state) {
    const std::string path = Files().folder + "/bare.png";
    for (auto _ : state) {
        if (!codec_peers::EncodePngFile(path, Files().bgr.data(), 3 * kWidth, kWidth, kHeight))
            state.SkipWithError("libpng encode failed");
    }
}

}  // namespace

// Each bare library is registered just before the layer, so the two rows to compare are neighbours
// in the report.
BENCHMARK(BM_DecodeJpeg_TurboJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg_kxcodec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng_libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePng_kxcodec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpeg_TurboJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpeg_kxcodec)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng_libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng_kxcodec)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows. A leftover argument ends the run here, before
    // the costly fixture is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Files();  // made before any timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
