// Decoding a stream held in memory from the front of its source.
#include "decoders.h"

namespace kxcodec {

bool DecodeStreamFront(const DecodeInput& in, uint64_t length, StreamDecoder decode) {
    ByteSource& source = *in.source;
    const size_t held = source.Front(length);
    if (decode(in, source.Data(), held)) return true;
    if (held >= source.Size()) return false;
    const size_t whole = source.Front(source.Size());
    return decode(in, source.Data(), whole);
}

}  // namespace kxcodec
