/*
 * Reads the fields of a four-byte MPEG audio header by shifting and masking, and derives sizes and
 * times from them. BitRateOf is also the test of validity: it gives 0 for a header that is
 * malformed or states no bit rate, and FrameLength and Continues rely on that.
 */
#include "decoder/FrameHeader.h"

namespace mpegdll {
namespace {

constexpr std::uint32_t SyncBits = 0xFFE00000;
constexpr std::uint32_t KindBits = 0xFFFE0C00; // sync, version, layer and sample rate
constexpr std::uint32_t SongBits = 0x0001000F; // protection, copyright, original and emphasis

// In steps of 8 kbit/s: Layers I, II and III of MPEG-1, then Layer I and the others of the rest.
constexpr std::uint8_t BitRateSteps[5][16] = {
    {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 0},
    {0, 4, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 0},
    {0, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 0},
    {0, 4, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 24, 28, 32, 0},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 0},
};

bool IsMpeg1(std::uint32_t header)
{
    return (header >> 19 & 3) == 3;
}

bool IsMono(std::uint32_t header)
{
    return (header >> 6 & 3) == 3;
}

int SampleRateOf(std::uint32_t header)
{
    constexpr int lowestRates[] = {11025, 12000, 8000, 0};
    constexpr int factorOfVersion[] = {1, 0, 2, 4};
    // Version code 3 is MPEG-1, so rate code 0 gives 11025 * 4 = 44100. The reserved version and
    // the reserved rate both give 0.
    return lowestRates[header >> 10 & 3] * factorOfVersion[header >> 19 & 3];
}

// For each channel.
int SamplesOf(std::uint32_t header)
{
    if (LayerOf(header) == 1)
        return 384;
    return LayerOf(header) == 3 && !IsMpeg1(header) ? 576 : 1152;
}

} // namespace

int BitRateOf(std::uint32_t header)
{
    const int layer = LayerOf(header);
    if ((header & SyncBits) != SyncBits || layer > 3 || SampleRateOf(header) == 0)
        return 0;
    const int row = IsMpeg1(header) ? layer - 1 : layer == 1 ? 3 : 4;
    // Layer III of MPEG-1 with code 9 gives 8 * 16 = 128 kbit/s. Codes 0 and 15 give 0.
    return 8 * BitRateSteps[row][header >> 12 & 15];
}

int FrameLength(std::uint32_t header)
{
    // Has to come first, as a sample rate of 0 would be divided by below.
    if (BitRateOf(header) == 0)
        return 0;
    const int slotSize = LayerOf(header) == 1 ? 4 : 1;
    const int padding = header >> 9 & 1;
    // Whole slots only: 128 kbit/s at 44100 Hz in Layer III has a mean of 417.96, so 417 bytes, or
    // 418 with padding.
    return (static_cast<int>(MeanFrameLength(header)) / slotSize + padding) * slotSize;
}

bool Continues(std::uint32_t header, std::uint32_t previous)
{
    // The bit rate is left out of the comparison, since it may change from frame to frame.
    return ((header ^ previous) & KindBits) == 0 && BitRateOf(header) != 0;
}

bool Resembles(std::uint32_t header, std::uint32_t previous)
{
    // Only mono against stereo counts, as frames of one song may switch between plain and joint
    // stereo.
    return Continues(header, previous) && ((header ^ previous) & SongBits) == 0
        && IsMono(header) == IsMono(previous);
}

// 4 for the reserved code.
int LayerOf(std::uint32_t header)
{
    return 4 - static_cast<int>(header >> 17 & 3);
}

TFormat FormatOf(std::uint32_t header)
{
    return {SampleRateOf(header), IsMono(header) ? 1 : 2};
}

TTime DurationOf(std::uint32_t header)
{
    // 1152 samples at 44100 Hz last about 26.1 ms.
    return FormatOf(header).DurationOf(SamplesOf(header));
}

double MeanFrameLength(std::uint32_t header)
{
    constexpr double bytesPerKilobit = 125;
    return bytesPerKilobit * BitRateOf(header) * SamplesOf(header) / SampleRateOf(header);
}

int SideInfoSize(std::uint32_t header)
{
    // These are the sizes for Layer III; the layer itself is not checked.
    if (IsMpeg1(header))
        return IsMono(header) ? 17 : 32;
    return IsMono(header) ? 9 : 17;
}

} // namespace mpegdll
