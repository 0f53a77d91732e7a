#pragma once

#include "decoder/FrameReader.h"
#include "decoder/XingHeader.h"

#include <vector>

namespace mpegdll {

// How a song's time is spread over its bytes, as far as can be told without reading it.
class TOutline {
public:
    // For frames that all have the bit rate of the first, up to that offset.
    static TOutline AtConstantRate(TFrame first, std::int64_t end, double frameLength);
    static TOutline StatedBy(const TXingHeader& xing, TFrame first);

    TTime Duration() const { return Whole; }
    std::int64_t OffsetAt(TTime time) const;

private:
    TTime Whole{};
    std::vector<double> Offsets; // at equal steps of time, from the start to the end
};

// Whether the header describes the song that ends at that offset, and not more or less than it.
bool AgreesWithSize(const TXingHeader& xing, std::int64_t end);

// The mean length of the frames, if a look at some places finds nothing but frames at the bit rate
// of the first. Nothing for a song so short that it is cheaper to count. Moves the reader.
std::optional<double> ConstantFrameLength(TFrameReader& reader, TFrame first, std::int64_t end);

} // namespace mpegdll
