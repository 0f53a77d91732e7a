#pragma once

#include <cstddef>
#include <cstdint>

// As much of a frame header as it takes to tell frames from junk. The first byte is most
// significant.
namespace mpegdll {

inline constexpr std::size_t FrameHeaderSize = 4;

// Both are 0 for what is no valid header.
int BitRateOf(std::uint32_t header); // kbit/s
std::size_t FrameLength(std::uint32_t header); // with the header

// True for a valid header with the version, layer and sample rate of the previous one.
bool Continues(std::uint32_t header, std::uint32_t previous);

} // namespace mpegdll
