/*
 * Feeds header words to DecodeFrameHeader and checks the fields it fills in, the codes it refuses
 * and the duration it works out. The decoder also wants a file length and date, which FileOf
 * supplies, so that each test varies only what it is about.
 */
#include "audioinfo/MPEGData.h"

#include <gmock/gmock.h>

namespace audioinfo {
namespace {

TMPEGData FileOf(std::int32_t length)
{
    TMPEGData data;
    data.FileLength = length;
    // Not a real date: it only has to differ from 0, which is refused further down.
    data.FileDateTime = 1;
    return data;
}

TEST(FrameHeader, GivesFormatAndFrameLength)
{
    // Version, layer, sample rate, bit rate, frame length.
    const std::pair<std::uint32_t, std::array<int, 5>> cases[] = {
        {0xFFFB9064, {1, 3, 44100, 128, 417}},  {0xFFFB9264, {1, 3, 44100, 128, 418}},
        {0xFFFBE864, {1, 3, 32000, 320, 1440}}, {0xFFFDA400, {1, 2, 48000, 192, 576}},
        {0xFFFFC000, {1, 1, 44100, 384, 416}},  {0xFFFFC200, {1, 1, 44100, 384, 420}},
        {0xFFF38000, {2, 3, 22050, 64, 208}},   {0xFFF5E400, {2, 2, 24000, 160, 960}},
        {0xFFF7E800, {2, 1, 16000, 256, 768}},  {0xFFE31800, {3, 3, 8000, 8, 72}},
    };
    // Lengths are rounded down: 144 * 128000 / 44100 is 417.96, so 417, and padding adds one byte.
    // Layer 1 counts in slots of four bytes: 12 * 384000 / 44100 gives 104 slots, or 416 bytes,
    // and padding adds four.
    for (const auto& [header, expected] : cases) {
        TMPEGData data = FileOf(1000);
        EXPECT_TRUE(DecodeFrameHeader(header, data));
        EXPECT_EQ((std::array<int, 5>{data.Version, data.Layer, data.SampleRate, data.BitRate,
                                      data.FrameLength}),
                  expected);
    }
}

TEST(FrameHeader, GivesModeAndFlags)
{
    const auto flags = [](std::uint32_t header) {
        TMPEGData data = FileOf(1000);
        DecodeFrameHeader(header, data);
        return std::array<int, 5>{data.Mode, data.ErrorProt, data.Padding, data.Copyright,
                                  data.Original};
    };
    // The top two bits of the last byte are the mode: 0x64 gives 1 and 0xC8 gives 3. The
    // protection bit works in reverse, so the header with 0xFA, where it is 0, is the protected
    // one.
    EXPECT_THAT(flags(0xFFFB9064), testing::ElementsAre(1, false, false, false, true));
    EXPECT_THAT(flags(0xFFFA92C8), testing::ElementsAre(3, true, true, true, false));
}

TEST(FrameHeader, ReservedCodesAndMissingFileDataAreInvalid)
{
    // Sync, version, layer, free bit rate, bad bit rate, sample rate.
    for (const std::uint32_t header :
         {0xFFDB9064, 0xFFEB9064, 0xFFF99064, 0xFFFB0064, 0xFFFBF064, 0xFFFB9C64}) {
        TMPEGData data = FileOf(1000);
        // A good header comes first, to show that a bad one does not leave the earlier valid
        // result standing.
        ASSERT_TRUE(DecodeFrameHeader(0xFFFB9064, data));
        EXPECT_FALSE(DecodeFrameHeader(header, data)) << std::hex << header;
        EXPECT_FALSE(IsValidMPEGData(data)) << std::hex << header;
    }
    TMPEGData tiny = FileOf(5);
    TMPEGData undated = FileOf(1000);
    undated.FileDateTime = 0;
    EXPECT_FALSE(DecodeFrameHeader(0xFFFB9064, tiny));
    EXPECT_FALSE(DecodeFrameHeader(0xFFFB9064, undated));
}

TEST(FrameHeader, DurationIsExactUpToItsLimit)
{
    // At 128 kilobits a second takes 16000 bytes, so 4015999 bytes fall just short of 251 seconds.
    // The second length exceeds 32 bits once counted in bits as a signed number, and the third
    // would last 125000 seconds but stops at 65535.
    for (const auto& [length, seconds] :
         {std::pair{4'015'999, 250}, {300'000'000, 18750}, {2'000'000'000, 65535}}) {
        TMPEGData data = FileOf(length);
        DecodeFrameHeader(0xFFFB9064, data);
        EXPECT_EQ(data.Duration, seconds);
    }
}

} // namespace
} // namespace audioinfo
