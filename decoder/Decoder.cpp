#include "decoder/Decoder.h"

#include "decoder/Failure.h"
#include "decoder/FrameHeader.h"

#include <algorithm>
#include <cstdlib>

namespace mpegdll {
namespace {

// A frame needs data from those before it, and the lower the bit rate, the farther back.
constexpr std::chrono::seconds RunUp(1);
constexpr int HarmlessPeak = 1024;
constexpr int ReachOfDamage = 5; // frames

void Check(int result)
{
    Require(result == MPG123_OK, InternalError);
}

// 16-bit samples at whatever rate and channels the stream has.
void AcceptNativeFormats(mpg123_handle* handle)
{
    constexpr long everyRate = 0;
    Check(mpg123_format_none(handle));
    Check(mpg123_format2(handle, everyRate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16));
}

// On the timeline. Other songs may have been joined on after the tail.
TTime MusicEnd(const TXingHeader& xing)
{
    return xing.Duration - xing.Tail;
}

TStreamInfo Describe(const TTimeline& timeline)
{
    const TXingHeader& xing = timeline.Xing();
    const TTime tail = std::clamp(timeline.Duration() - MusicEnd(xing), TTime::zero(), xing.Tail);
    const std::uint32_t header = timeline.First().Header;
    return {.Length = std::max(timeline.Duration() - xing.Lead - tail, TTime::zero()),
            .Format = FormatOf(header),
            .Bitrate = BitRateOf(header),
            .Layer = LayerOf(header),
            .Seekable = timeline.IsSeekable()};
}

} // namespace

TDecoder::TDecoder(std::shared_ptr<TSourceLoan> source)
    : Timeline(std::move(source))
    , Handle(mpg123_new(nullptr, nullptr), mpg123_delete)
    , StreamInfo(Describe(Timeline))
    , Start(Timeline.Xing().Lead)
{
    Require(Handle != nullptr, InternalError);
    const long flags = MPG123_QUIET | MPG123_NO_READAHEAD | MPG123_NO_RESYNC
        | MPG123_IGNORE_INFOFRAME | MPG123_FORCE_ENDIAN;
    Check(mpg123_param(Handle.get(), MPG123_ADD_FLAGS, flags, 0));
    AcceptNativeFormats(Handle.get());
    StartAfresh();
}

std::optional<TBlock> TDecoder::Decode()
{
    while (const auto next = Timeline.Next()) {
        if (next->Frame.FollowsBreak)
            StartAfresh();
        TBlock block = DecodeFrame(next->Frame);
        SilenceBurst(block, next->Frame);
        Trim(block, next->Time);
        if (!block.Samples.empty())
            return block;
    }
    return std::nullopt;
}

void TDecoder::Seek(TTime position)
{
    const TXingHeader& xing = Timeline.Xing();
    Start = position + xing.Lead;
    if (Start >= MusicEnd(xing))
        Start += xing.Tail;
    Timeline.MoveTo(Start - RunUp);
    StartAfresh();
}

// A frame that needs data of a lost one is then silent. With that of another it would be noise.
void TDecoder::StartAfresh()
{
    Check(mpg123_open_feed(Handle.get()));
}

// libmpg123 conceals damage within a frame by itself, so any complaint of it is a failure.
TBlock TDecoder::DecodeFrame(TFrame frame)
{
    const std::string bytes = Timeline.BytesOf(frame);
    Check(mpg123_feed(Handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size()));

    unsigned char* sound = nullptr;
    std::size_t size = 0;
    int result = MPG123_NEW_FORMAT;
    while (result == MPG123_NEW_FORMAT)
        result = mpg123_decode_frame(Handle.get(), nullptr, &sound, &size);
    Check(result);

    const auto* const samples = reinterpret_cast<const std::int16_t*>(sound);
    return {FormatOf(frame.Header), {samples, samples + size / sizeof *samples}};
}

// Only the sound tells whether a doubtful frame was damaged: if so, it or one that draws on its
// data is as a rule far too loud. What is just as loud after a fresh start is the music itself.
void TDecoder::SilenceBurst(TBlock& block, TFrame frame)
{
    FramesInDoubt = frame.IsDoubtful ? ReachOfDamage : std::max(FramesInDoubt - 1, 0);
    int peak = 0;
    for (const int sample : block.Samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        return;

    const bool isBurst = FramesInDoubt > 0 && peak > std::max(2 * Loudest, HarmlessPeak);
    WasSilenced = isBurst && !WasSilenced;
    if (WasSilenced) {
        std::ranges::fill(block.Samples, 0);
        StartAfresh();
    } else {
        Loudest = std::max(Loudest, peak);
    }
}

// Takes from a block that begins at that time what lies before the start or in the tail.
void TDecoder::Trim(TBlock& block, TTime time) const
{
    const auto placeOf = [&](TTime moment) {
        const auto frames
            = std::clamp<std::int64_t>(block.Format.FramesIn(moment - time), 0, block.Frames());
        return block.Samples.begin() + frames * block.Format.Channels;
    };
    const TXingHeader& xing = Timeline.Xing();
    block.Samples.erase(placeOf(MusicEnd(xing)), placeOf(xing.Duration));
    block.Samples.erase(block.Samples.begin(), placeOf(Start));
}

} // namespace mpegdll
