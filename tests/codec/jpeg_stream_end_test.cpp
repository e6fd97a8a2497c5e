// Where the marker walk puts the end of a JPEG stream, and what a short guess costs a decode.
#include "decoders.h"
#include "jpeg_stream_end.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kSoi = {0xFF, 0xD8};
const Bytes kEoi = {0xFF, 0xD9};
// An application segment whose payload holds the bytes of an end-of-image marker.
const Bytes kApp1 = {0xFF, 0xE1, 0x00, 0x08, 'a', 0xFF, 0xD9, 'b', 'c', 'd'};
const Bytes kSos = {0xFF, 0xDA, 0x00, 0x04, 0x01, 0x02};
const Bytes kDht = {0xFF, 0xC4, 0x00, 0x04, 0xFF, 0xD9};
// Entropy-coded data with a stuffed zero, a restart marker and a fill byte.
const Bytes kScan = {0x11, 0xFF, 0x00, 0x22, 0xFF, 0xD3, 0x33, 0xFF};
const Bytes kJunk = {0xFF, 0xD9, 0x00, 0x12};

TEST(JpegStreamEnd, JustPastTheMarkerTheWalkGoesTo) {
    struct Case {
        const char* name;
        Bytes stream;
        size_t end;  // 0: the whole source
    };
    const Bytes baseline = Join({kSoi, kApp1, kSos, kScan, kEoi});
    const Bytes progressive = Join({kSoi, kSos, kScan, kDht, kSos, kScan, kEoi});
    const Bytes standalone = Join({kSoi, {0xFF, 0x01, 0xFF, 0xFF}, kEoi});
    const Case cases[] = {
        {"baseline, then junk", Join({baseline, kJunk}), baseline.size()},
        {"scans with a table between them", Join({progressive, kJunk}), progressive.size()},
        {"stand-alone markers and fill bytes", Join({standalone, kJunk}), standalone.size()},
        {"no end of image", Join({kSoi, kApp1, kSos, kScan}), 0},
        {"no marker where one belongs", Join({kSoi, {0x00, 0x01}, kEoi}), 0},
        {"a segment longer than the file", Join({kSoi, {0xFF, 0xE1, 0x40, 0x00}, kEoi}), 0},
        {"cut inside a marker", Join({kSoi, {0xFF}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcodec::ByteSource source(c.stream.data(), c.stream.size());
        EXPECT_EQ(kxcodec::JpegStreamEnd(source), c.end ? c.end : c.stream.size());
    }
    kxcodec::ByteSource source(baseline.data(), baseline.size());
    EXPECT_EQ(kxcodec::JpegStreamEnd(source, kxcodec::JpegWalkTo::FirstScan), kSoi.size() + kApp1.size() + kSos.size());
}

// A decoder that succeeds only on the whole source.
bool NeedsEverything(const kxcodec::DecodeInput& in, const uint8_t*, size_t size) { return size == in.source->Size(); }

TEST(DecodeStreamFront, AShortGuessIsTriedAgainWithTheWholeSource) {
    const Bytes file(100, 7);
    kxcodec::ByteSource source(file.data(), file.size());
    const kxcodec::DecodeInput in{&source, 0, nullptr};
    EXPECT_TRUE(kxcodec::DecodeStreamFront(in, 40, NeedsEverything));
    EXPECT_TRUE(kxcodec::DecodeStreamFront(in, 500, NeedsEverything));
    const auto never = [](const kxcodec::DecodeInput&, const uint8_t*, size_t) { return false; };
    EXPECT_FALSE(kxcodec::DecodeStreamFront(in, 40, never));
}

}  // namespace
