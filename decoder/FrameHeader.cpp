#include "decoder/FrameHeader.h"

namespace mpegdll {
namespace {

constexpr std::uint32_t SyncBits = 0xFFE00000;
constexpr std::uint32_t KindBits = 0xFFFE0C00; // sync, version, layer and sample rate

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

// 4 for the reserved code.
int LayerOf(std::uint32_t header)
{
    return 4 - static_cast<int>(header >> 17 & 3);
}

int SampleRateOf(std::uint32_t header)
{
    constexpr int lowestRates[] = {11025, 12000, 8000, 0};
    constexpr int factorOfVersion[] = {1, 0, 2, 4};
    return lowestRates[header >> 10 & 3] * factorOfVersion[header >> 19 & 3];
}

} // namespace

int BitRateOf(std::uint32_t header)
{
    const int layer = LayerOf(header);
    if ((header & SyncBits) != SyncBits || layer > 3 || SampleRateOf(header) == 0)
        return 0;
    const int row = IsMpeg1(header) ? layer - 1 : layer == 1 ? 3 : 4;
    return 8 * BitRateSteps[row][header >> 12 & 15];
}

std::size_t FrameLength(std::uint32_t header)
{
    const int bitRate = BitRateOf(header);
    if (bitRate == 0)
        return 0;
    const int padding = header >> 9 & 1;
    if (LayerOf(header) == 1)
        return 4 * (12'000 * bitRate / SampleRateOf(header) + padding);
    const bool isHalfFrame = LayerOf(header) == 3 && !IsMpeg1(header);
    return (isHalfFrame ? 72'000 : 144'000) * bitRate / SampleRateOf(header) + padding;
}

bool Continues(std::uint32_t header, std::uint32_t previous)
{
    return ((header ^ previous) & KindBits) == 0 && BitRateOf(header) != 0;
}

} // namespace mpegdll
