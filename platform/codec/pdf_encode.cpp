/*
 * Writes a picture as a one-page PDF built by hand, with zlib compressing the samples. The rows
 * are first split into a colour stream and an alpha stream, each held complete in memory because a
 * PDF stream states its length ahead of its data. The writer then appends numbered objects to the
 * output, noting the byte offset of each, and ends with the table of those offsets. Objects
 * therefore have to be written before the table.
 */
#include "encoders.h"

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kxcodec {
namespace {

// Object numbers of the one-page document.
enum : int { kCatalog = 1, kPages, kPage, kContents, kImage, kSoftMask };

// Planes of the picture for the image and its soft mask, deflated row by row.
class Deflater {
public:
    Deflater() { ok_ = deflateInit(&stream_, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~Deflater() { deflateEnd(&stream_); }
    // zlib's internal state refers back to its z_stream, and two copies would both end the same
    // stream.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool Add(const uint8_t* data, size_t size) { return Run(data, size, Z_NO_FLUSH); }
    bool Finish() { return Run(nullptr, 0, Z_FINISH); }
    const Bytes& Output() const { return output_; }

private:
    // Hands zlib the input and drains it in 32 KiB chunks. A chunk that comes back full may mean
    // more is waiting, so the loop goes round again; one with room left means the input is used
    // up. Finishing also has to reach Z_STREAM_END. Z_BUF_ERROR is let through, as it only says
    // that an extra round had nothing to do.
    bool Run(const uint8_t* data, size_t size, int flush) {
        if (!ok_) return false;
        stream_.next_in = const_cast<Bytef*>(data);
        stream_.avail_in = static_cast<uInt>(size);
        uint8_t chunk[1 << 15];
        int rc = Z_OK;
        do {
            stream_.next_out = chunk;
            stream_.avail_out = sizeof chunk;
            rc = deflate(&stream_, flush);
            if (rc == Z_STREAM_ERROR) return ok_ = false;
            output_.insert(output_.end(), chunk, chunk + (sizeof chunk - stream_.avail_out));
        } while (stream_.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        return true;
    }

    // Zeroed because deflateInit reads the allocator fields, where null selects zlib's own
    // allocator.
    z_stream stream_{};
    bool ok_ = false;
    Bytes output_;
};

// Source pixels are blue, green, red, while DeviceRGB wants red first. Without a fourth channel
// the alpha stream is neither fed nor finished, and its output must not be used.
bool DeflatePlanes(const EncodeSource& source, Deflater& colour, Deflater& alpha) {
    const int channels = BytesPerPixel(source);
    std::vector<uint8_t> rgb(static_cast<size_t>(source.width) * 3), a(static_cast<size_t>(source.width));
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* p = SourceRow(source, y);
        for (int x = 0; x < source.width; ++x, p += channels) {
            rgb[x * 3] = p[2];
            rgb[x * 3 + 1] = p[1];
            rgb[x * 3 + 2] = p[0];
            if (channels == 4) a[x] = p[3];
        }
        if (!colour.Add(rgb.data(), rgb.size())) return false;
        if (channels == 4 && !alpha.Add(a.data(), a.size())) return false;
    }
    return colour.Finish() && (channels != 4 || alpha.Finish());
}

class PdfWriter {
public:
    // The bytes above 127 in the second line mark the file as binary. Offsets are counted from the
    // start of out, so the document has to begin at its first byte.
    explicit PdfWriter(Bytes& out) : out_(out) { Text("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

    void Object(int number, const std::string& body) {
        Begin(number);
        Text(body + "\nendobj\n");
    }

    // The newline before endstream is not part of the data and is left out of /Length.
    void Stream(int number, const std::string& dictionary, const Bytes& data) {
        Begin(number);
        Text("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
        out_.insert(out_.end(), data.begin(), data.end());
        Text("\nendstream\nendobj\n");
    }

    // The cross-reference table of every object written so far, and the trailer.
    void Finish() {
        // Taken before the table is written, since startxref must give the position of the table
        // itself.
        const size_t xref = out_.size();
        const int size = static_cast<int>(offsets_.size());
        // Entry 0 is the head of the free list, which the format requires. The size includes it: 6
        // without a soft mask, 7 with one.
        Text("xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n");
        for (int i = 1; i < size; ++i) {
            char entry[24];
            // An entry must be exactly 20 bytes, hence the space before the newline. The catalog
            // follows the 15 header bytes, so with an empty out its entry starts 0000000015.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[i]);
            Text(entry);
        }
        Text("trailer\n<< /Size " + std::to_string(size) + " /Root " + Ref(kCatalog) + " >>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n");
    }

    static std::string Ref(int number) { return std::to_string(number) + " 0 R"; }

private:
    void Begin(int number) {
        // Numbers may come in any order, but a skipped one would keep offset 0 and be listed as an
        // object there.
        if (offsets_.size() <= static_cast<size_t>(number)) offsets_.resize(number + 1);
        offsets_[number] = out_.size();
        Text(std::to_string(number) + " 0 obj\n");
    }
    void Text(const std::string& text) { out_.insert(out_.end(), text.begin(), text.end()); }

    Bytes& out_;
    std::vector<size_t> offsets_{0};
};

std::string ImageDictionary(const EncodeSource& source, const char* colourSpace) {
    return "/Type /XObject /Subtype /Image /Width " + std::to_string(source.width) + " /Height " +
           std::to_string(source.height) + " /ColorSpace /" + colourSpace +
           " /BitsPerComponent 8 /Filter /FlateDecode";
}

}  // namespace

// One page the size of the picture (a pixel per point) showing one image; straight alpha
// becomes the image's soft mask.
bool EncodePdf(const EncodeSource& source, Bytes& out) {
    Deflater colour, alpha;
    // Compression comes before the first write to out, so a failure here leaves out untouched.
    if (!DeflatePlanes(source, colour, alpha)) return false;
    const bool hasAlpha = HasAlpha(source);
    const std::string w = std::to_string(source.width), h = std::to_string(source.height);
    // PDF draws an image into a unit square; the matrix scales it to the page, as in 640 0 0 480 0
    // 0 cm for 640 x 480.
    const std::string drawing = "q " + w + " 0 0 " + h + " 0 0 cm /Im0 Do Q\n";
    PdfWriter pdf(out);
    pdf.Object(kCatalog, "<< /Type /Catalog /Pages " + PdfWriter::Ref(kPages) + " >>");
    pdf.Object(kPages, "<< /Type /Pages /Kids [" + PdfWriter::Ref(kPage) + "] /Count 1 >>");
    pdf.Object(kPage, "<< /Type /Page /Parent " + PdfWriter::Ref(kPages) + " /MediaBox [0 0 " + w + " " + h +
                          "] /Resources << /XObject << /Im0 " + PdfWriter::Ref(kImage) + " >> >> /Contents " +
                          PdfWriter::Ref(kContents) + " >>");
    pdf.Stream(kContents, "", Bytes(drawing.begin(), drawing.end()));
    const std::string mask = hasAlpha ? " /SMask " + PdfWriter::Ref(kSoftMask) : "";
    pdf.Stream(kImage, ImageDictionary(source, "DeviceRGB") + mask, colour.Output());
    // The soft mask has the highest number, so leaving it out makes no gap in the table.
    if (hasAlpha) pdf.Stream(kSoftMask, ImageDictionary(source, "DeviceGray"), alpha.Output());
    pdf.Finish();
    return true;
}

}  // namespace kxcodec
