/*
 * Turns the 32 bits of an MPEG audio frame header into fields and works out the frame length and
 * playing time from them. Codes are looked up in tables where 0 marks those without a usable
 * value, and the validity check at the end rejects a header with such a zero. The duration rests
 * on the file length that the caller has put in the record. For a variable bit rate, a later step
 * replaces the figures that assume a constant one.
 */
#include "audioinfo/MPEGData.h"

#include <algorithm>
#include <limits>

namespace audioinfo {
namespace {

// The top eleven bits. The twelfth already belongs to the version code, which is 0 for MPEG 2.5.
constexpr std::uint32_t FrameSync = 0xFFE00000;
constexpr std::array<std::uint8_t, 4> VersionOfCode{3, 0, 2, 1};
constexpr std::array<std::uint8_t, 4> LayerOfCode{0, 3, 2, 1};

// By version, less one, and the header's index.
constexpr std::uint16_t SampleRates[3][4] = {
    {44100, 48000, 32000, 0},
    {22050, 24000, 16000, 0},
    {11025, 12000, 8000, 0},
};

// For MPEG-1 and for the two later versions; by layer, less one, and the header's index.
constexpr std::uint16_t BitRates[2][3][16] = {
    {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    },
    {
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    },
};

int SamplesPerFrame(std::uint8_t version, std::uint8_t layer)
{
    if (layer == 1)
        return 384;
    return layer == 3 && version > Mpeg1 ? 576 : 1152;
}

// Only the upper end is limited, so 70000 becomes 65535; a negative value would wrap and must not
// be passed.
std::uint16_t ClampToWord(std::int64_t value)
{
    return static_cast<std::uint16_t>(
        std::min<std::int64_t>(value, std::numeric_limits<std::uint16_t>::max()));
}

void ClearHeaderFields(TMPEGData& data)
{
    data.Version = data.Layer = data.Mode = 0;
    data.SampleRate = data.BitRate = data.FrameLength = 0;
    data.Copyright = data.Original = data.ErrorProt = data.Padding = false;
}

} // namespace

bool DecodeFrameHeader(std::uint32_t value, TMPEGData& data)
{
    const auto bits = [value](int lowest, int count) {
        return static_cast<std::uint8_t>(value >> lowest & ((1U << count) - 1));
    };

    // Cleared first, so that an early return leaves zeros and not the fields of the header tried
    // before.
    ClearHeaderFields(data);
    if ((value & FrameSync) != FrameSync)
        return false;
    data.Version = VersionOfCode[bits(19, 2)];
    if (data.Version == 0)
        return false;

    data.Layer = LayerOfCode[bits(17, 2)];
    // The bit is 0 when a CRC is present, hence the negation.
    data.ErrorProt = !bits(16, 1);
    data.SampleRate = SampleRates[data.Version - 1][bits(10, 2)];
    data.Padding = bits(9, 1);
    data.Mode = bits(6, 2);
    data.Copyright = bits(3, 1);
    data.Original = bits(2, 1);
    // Layer 0 has no row in the table. Its bit rate stays 0, and the header is rejected below.
    if (data.Layer != 0)
        data.BitRate = BitRates[data.Version != Mpeg1][data.Layer - 1][bits(12, 4)];

    // The product needs 64 bits, since a file length near the 32-bit maximum overflows when
    // multiplied by 8. For example, 4,000,000 bytes at 128 kbit/s give 32,000,000 / 128,000 = 250
    // seconds.
    const std::int64_t fileBits = std::int64_t{data.FileLength} * 8;
    data.Duration = ClampToWord(data.BitRate == 0 ? 0 : fileBits / (data.BitRate * 1000));
    data.FrameLength = ClampToWord(
        CalcFrameLength(data.Version, data.Layer, data.SampleRate, data.BitRate, data.Padding));
    return IsValidMPEGData(data);
}

std::int32_t CalcFrameLength(std::uint8_t version, std::uint8_t layer, std::int32_t sampleRate,
                             std::int32_t bitRate, bool padding)
{
    // Index 3 in the header stands for 0 Hz, which would be a division by zero below.
    if (sampleRate < 1)
        return 0;
    // A frame is a whole number of slots, and the padding is one more.
    constexpr int bytesPerKilobit = 1000 / 8;
    const int slotSize = layer == 1 ? 4 : 1;
    const int slots
        = SamplesPerFrame(version, layer) / slotSize * bytesPerKilobit * bitRate / sampleRate;
    return (slots + padding) * slotSize;
}

bool IsValidMPEGData(const TMPEGData& data)
{
    return data.FileLength > 5 && data.Version > 0 && data.Layer > 0 && data.FileDateTime != 0
        && (data.BitRate > 0 || data.BitRate == VariableBitRate) && data.SampleRate > 0;
}

void SetVariableBitRate(std::uint32_t frameCount, TMPEGData& data)
{
    // Without a frame count, the duration and frame length of the last decoded header stay as they
    // are.
    data.BitRate = VariableBitRate;
    if (frameCount == 0)
        return;
    const std::int64_t samples
        = std::int64_t{frameCount} * SamplesPerFrame(data.Version, data.Layer);
    // Half the sample rate is added to round to the nearest second: 1020 frames of 1152 samples at
    // 44100 Hz last 26.6 seconds and give 27. The record must hold a decoded header, as a sample
    // rate of 0 would divide by zero.
    data.Duration = ClampToWord((samples + data.SampleRate / 2) / data.SampleRate);
    data.FrameLength = ClampToWord(data.FileLength / std::int64_t{frameCount});
}

} // namespace audioinfo
