#pragma once

#include "decoder/Samples.h"

#include <cstdint>

// As much of a frame header as it takes to tell frames from junk, and to time them. The first byte
// is most significant.
namespace mpegdll {

inline constexpr int FrameHeaderSize = 4;

// Both are 0 for what is no valid header.
int BitRateOf(std::uint32_t header); // kbit/s
int FrameLength(std::uint32_t header); // with the header

// True for a valid header with the version, layer and sample rate of the previous one.
bool Continues(std::uint32_t header, std::uint32_t previous);
// The same, and it agrees too in the flags that an encoder sets once for a whole song.
bool Resembles(std::uint32_t header, std::uint32_t previous);

// These need a valid header.
int LayerOf(std::uint32_t header);
TFormat FormatOf(std::uint32_t header);
TTime DurationOf(std::uint32_t header);
// At a constant bit rate, with the padding that some of the frames get.
double MeanFrameLength(std::uint32_t header);
// Of what comes between the header and the main data in Layer III.
int SideInfoSize(std::uint32_t header);

} // namespace mpegdll
