// Where a JPEG stream ends, found by walking its markers, so that what follows it (a second
// stream, trailing junk) need not be read.
#pragma once

#include "byte_source.h"

#include <cstdint>

namespace kxcodec {

// How far the walk goes: through the first start-of-scan segment (the headers that give the
// picture's size), or through the end-of-image marker.
enum class JpegWalkTo { FirstScan, EndOfImage };

// Just past the first start-of-scan segment or end-of-image marker that the walk reaches from the
// start-of-image marker at the front of the source; the source's size where the walk finds none
// (or meets anything it does not expect). Segments are passed by their lengths, and the
// entropy-coded data after each start of scan is searched for the next marker: 0xFF followed by
// neither a stuffed zero, a fill byte nor a restart marker.
uint64_t JpegStreamEnd(ByteSource& source, JpegWalkTo to = JpegWalkTo::EndOfImage);

}  // namespace kxcodec
