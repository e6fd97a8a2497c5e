/*
 * Lets libtiff read from a ByteSource or write into a growing vector through client callbacks that
 * share one TiffStream. The handle libtiff passes back is that stream; reads, writes and seeks
 * move its position, and a non-null written vector selects the memory side. Messages go to
 * handlers set for the one open file, which do no more than set dataLost in the report, so a
 * reader has to look at it again after decoding.
 */
#include "tiff_source.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

namespace kxcodec {
namespace {

// libtiff's own allocations are held to what a whole image of ours may take.
constexpr tmsize_t kMaxTiffAllocation = INT32_MAX;

TiffStream& StreamOf(thandle_t handle) { return *static_cast<TiffStream*>(handle); }

uint64_t Size(const TiffStream& m) { return m.written ? m.written->size() : m.source->Size(); }

// A position at or past the end of the vector reads nothing, and a short count tells libtiff the
// data ran out.
tmsize_t ReadProc(thandle_t handle, void* target, tmsize_t length) {
    TiffStream& m = StreamOf(handle);
    if (length < 0) return 0;
    size_t n = 0;
    if (m.written) {
        if (m.position < m.written->size()) {
            n = static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(length), m.written->size() - m.position));
            std::memcpy(target, m.written->data() + m.position, n);
        }
    } else {
        n = m.source->ReadAt(m.position, target, static_cast<size_t>(length));
    }
    m.position += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t WriteProc(thandle_t handle, void* source, tmsize_t length) {
    TiffStream& m = StreamOf(handle);
    if (!m.written || length < 0) return -1;
    try {
        const uint64_t end = m.position + static_cast<uint64_t>(length);
        // A seek past the end leaves a gap that resize fills with zeros: with 100 bytes held,
        // writing 4 at position 108 grows the vector to 112 and zeroes bytes 100 to 107.
        if (end > m.written->size()) m.written->resize(end);
        std::memcpy(m.written->data() + m.position, source, static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    m.position += static_cast<uint64_t>(length);
    return length;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
    TiffStream& m = StreamOf(handle);
    const uint64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m.position : Size(m);
    // The first test keeps the sum from wrapping, the second keeps it within a signed file offset;
    // a refused seek leaves position unchanged.
    if (offset > UINT64_MAX - base || base + offset > static_cast<uint64_t>(INT64_MAX)) return static_cast<toff_t>(-1);
    m.position = base + offset;
    return m.position;
}

// Nothing to close: the source or vector belongs to the caller.
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return Size(StreamOf(handle)); }
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

// Words of libtiff's warnings, and of those of the codecs it calls (libjpeg's among them), that
// say data was dropped or could not be read: "...; tag ignored", "Ignoring ...", "Discarding
// ...", "Read error ...", "Not enough data ...", "Corrupt JPEG data: premature end ...".
constexpr std::string_view kLossWords[] = {"ignor",      "truncat",         "discard",   "io error",
                                           "read error", "not enough data", "premature", "corrupt"};

bool TellsOfLoss(const char* format, va_list args) {
    // Longer messages are cut to 511 characters, and a word beyond that goes unseen.
    char message[512];
    std::vsnprintf(message, sizeof message, format ? format : "", args);
    std::string text(message);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kLossWords), std::end(kLossWords),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

int NoteError(TIFF*, void* report, const char*, const char*, va_list) {
    if (report) static_cast<TiffReport*>(report)->dataLost = true;
    // Nonzero tells libtiff the message is handled, so its global handler, which would print to
    // stderr, is not called.
    return 1;
}

int NoteWarning(TIFF*, void* report, const char*, const char* format, va_list args) {
    if (report && TellsOfLoss(format, args)) static_cast<TiffReport*>(report)->dataLost = true;
    return 1;
}

struct OptionsFree {
    void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

}  // namespace

// The stream and report are kept by address, so both must outlive the handle, whose closing may
// still write.
TiffHandle OpenTiff(TiffStream& stream, const char* mode, TiffReport* report) {
    std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), NoteError, report);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), NoteWarning, report);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxTiffAllocation);
    const std::string fullMode = std::string(mode) + "m";
    return TiffHandle(TIFFClientOpenExt("stream", fullMode.c_str(), &stream, ReadProc, WriteProc, SeekProc,
                                        CloseProc, SizeProc, NoMap, NoUnmap, options.get()));
}

}  // namespace kxcodec
