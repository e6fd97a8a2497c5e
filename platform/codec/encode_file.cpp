/*
 * Encodes a picture completely in memory and only then puts it in place at the path, so a failed
 * encode doesn't touch the disk. The source is checked once here, before the chosen encoder runs.
 */
#include "codec.h"

#include "encoders.h"
#include "file_replace.h"

#include <new>

namespace kxcodec {
namespace {

using Encoder = bool (*)(const EncodeSource&, Bytes&);

Encoder EncoderFor(FileType type) {
    switch (type) {
        case FileType::Bmp: return EncodeBmp;
        case FileType::Jpeg: return EncodeJpeg;
        case FileType::Png: return EncodePng;
        case FileType::Gif: return EncodeGif;
        case FileType::Tiff: return EncodeTiff;
        case FileType::Pdf: return EncodePdf;
    }
    // Reached by a value outside the enumeration; EncodeFile turns the null into false.
    return nullptr;
}

}  // namespace

bool EncodeFile(const char* path, FileType type, const EncodeSource& source) {
    const Encoder encode = EncoderFor(type);
    if (!path || !*path || !encode || !IsEncodable(source)) return false;
    try {
        Bytes bytes;
        return encode(source, bytes) && ReplaceFileWith(path, bytes.data(), bytes.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace kxcodec
