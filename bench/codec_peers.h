// What TurboJPEG's and libpng's own APIs do for the jobs the codec layer does, so benchmarks can
// set the layer (or anything built on it) beside the bare libraries. Each reads or writes the
// whole file; the benchmarks' files end where their streams end, so the layer reads them whole too.
#pragma once

#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace codec_peers {

inline std::vector<uint8_t> Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline bool Spill(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// The file's pixels as blue, green, red, alpha into the block that target(bytes) gives (null:
// none); false on failure.
template <class Target>
bool DecodeJpegFile(tjhandle tj, const std::string& path, Target target) {
    const std::vector<uint8_t> file = Slurp(path);
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, file.data(), file.size(), &w, &h, &subsampling, &colorspace) != 0) return false;
    uint8_t* pixels = target(size_t{4} * w * h);
    return pixels && tjDecompress2(tj, file.data(), file.size(), pixels, w, 4 * w, h, TJPF_BGRA, 0) == 0;
}

template <class Target>
bool DecodePngFile(const std::string& path, Target target) {
    const std::vector<uint8_t> file = Slurp(path);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    image.format = PNG_FORMAT_BGRA;
    uint8_t* pixels = target(PNG_IMAGE_SIZE(image));
    if (!pixels) {
        png_image_free(&image);
        return false;
    }
    return png_image_finish_read(&image, nullptr, pixels, 0, nullptr) != 0;
}

// Targets: a block made for the call, or one the caller keeps from call to call.
struct FreshBlock {
    std::unique_ptr<uint8_t[]>* block;
    uint8_t* operator()(size_t bytes) const {
        block->reset(new uint8_t[bytes]);
        return block->get();
    }
};

struct KeptBlock {
    uint8_t* block;
    size_t capacity;
    uint8_t* operator()(size_t bytes) const { return bytes <= capacity ? block : nullptr; }
};

// The same into a block of their own, made for the call; null on failure.
inline std::unique_ptr<uint8_t[]> DecodeJpegFile(tjhandle tj, const std::string& path) {
    std::unique_ptr<uint8_t[]> pixels;
    return DecodeJpegFile(tj, path, FreshBlock{&pixels}) ? std::move(pixels) : nullptr;
}

inline std::unique_ptr<uint8_t[]> DecodePngFile(const std::string& path) {
    std::unique_ptr<uint8_t[]> pixels;
    return DecodePngFile(path, FreshBlock{&pixels}) ? std::move(pixels) : nullptr;
}

// Blue, green, red rows stride bytes apart from rows, the start of the buffer (negative: the
// buffer holds them bottom-up, its first row is the picture's bottom one), as libpng takes them.
inline bool EncodeJpegFile(tjhandle tj, const std::string& path, const uint8_t* rows, int stride, int width,
                           int height, int quality) {
    const bool bottomUp = stride < 0;
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(tj, rows, width, bottomUp ? -stride : stride, height, TJPF_BGR, &jpeg, &size,
                               TJSAMP_420, quality, bottomUp ? TJFLAG_BOTTOMUP : 0);
    const bool ok = rc == 0 && Spill(path, jpeg, size);
    tjFree(jpeg);
    return ok;
}

inline bool EncodePngFile(const std::string& path, const uint8_t* rows, int stride, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGR;
    return png_image_write_to_file(&image, path.c_str(), 0, rows, stride, nullptr) != 0;
}

}  // namespace codec_peers
