#include "decoder/Decoder.h"

#include "decoder/Failure.h"

#include <algorithm>

namespace mpegdll {
namespace {

constexpr std::size_t BlockSamples = 4 * 1152;
// The caller waits for the first frame to be found, so only that search has a limit.
constexpr long MostLeadingJunk = 8 << 20;
constexpr long Unlimited = -1;
// An exact seek reads all that lies between; a longer one than this goes by an estimate.
constexpr std::chrono::minutes LongestExactSeek(10);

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

} // namespace

TDecoder::TDecoder(std::shared_ptr<TSourceLoan> source)
    : Source(std::move(source))
    , Handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    Require(Handle != nullptr, InternalError);
    StreamInfo.Seekable = Source.Seek(0, SEEK_CUR) >= 0;
    OpenHandle();
    ReadFormat();
    Check(mpg123_param(Handle.get(), MPG123_RESYNC_LIMIT, Unlimited, 0));

    mpg123_frameinfo frame{};
    Check(mpg123_info(Handle.get(), &frame));
    StreamInfo.Format = Format;
    StreamInfo.Bitrate = frame.bitrate;
    StreamInfo.Layer = frame.layer;

    // Without a header that says how long it is, a varying stream has to be counted.
    if (frame.vbr == MPG123_CBR && StreamInfo.Seekable && Source.BitRateVaries())
        Require(mpg123_scan(Handle.get()) == MPG123_OK, InputError);
    StreamInfo.Length = MeasureLength();
}

void TDecoder::OpenHandle()
{
    const auto read = [](void* source, void* buffer, std::size_t size) -> mpg123_ssize_t {
        return static_cast<TFrameFilter*>(source)->Read({static_cast<std::byte*>(buffer), size});
    };
    const auto seek = [](void* source, off_t offset, int whence) -> off_t {
        return static_cast<TFrameFilter*>(source)->Seek(offset, whence);
    };

    // The filter has looked ahead already.
    const long flags = MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_READAHEAD | MPG123_FORCE_ENDIAN;
    Check(mpg123_param(Handle.get(), MPG123_ADD_FLAGS, flags, 0));
    Check(mpg123_param(Handle.get(), MPG123_RESYNC_LIMIT, MostLeadingJunk, 0));
    AcceptNativeFormats(Handle.get());
    Check(mpg123_replace_reader_handle(Handle.get(), read, seek, nullptr));
    Require(mpg123_open_handle(Handle.get(), &Source) == MPG123_OK, InputError);
}

void TDecoder::ReadFormat()
{
    int encoding = 0;
    Require(mpg123_getformat(Handle.get(), &Format.Rate, &Format.Channels, &encoding) == MPG123_OK,
            InputError);
}

TTime TDecoder::MeasureLength()
{
    // The estimate comes from the size, and what lies before the first frame is not playing time.
    const std::int64_t size = Source.Size();
    if (size > 0)
        mpg123_set_filesize(Handle.get(), size - mpg123_framepos(Handle.get()));
    const off_t frames = mpg123_length(Handle.get());
    if (size > 0)
        mpg123_set_filesize(Handle.get(), size);
    return Format.DurationOf(std::max<off_t>(frames, 0));
}

std::optional<TBlock> TDecoder::Decode()
{
    while (!AtEnd) {
        TBlock block{Format, std::vector<std::int16_t>(BlockSamples)};
        std::size_t bytes = 0;
        const int result = mpg123_read(Handle.get(), block.Samples.data(),
                                       std::span(block.Samples).size_bytes(), &bytes);
        Require(!Source.HasFailed(), InputError);

        // Any other complaint is about a last frame that is cut short, or junk up to the end.
        AtEnd = result != MPG123_OK && result != MPG123_NEW_FORMAT;
        if (result == MPG123_NEW_FORMAT)
            ReadFormat();
        block.Samples.resize(bytes / sizeof(std::int16_t));
        if (!block.Samples.empty())
            return block;
    }
    return std::nullopt;
}

void TDecoder::Seek(TTime position)
{
    const bool isFar = position - Format.DurationOf(mpg123_tell(Handle.get())) > LongestExactSeek;
    Check(mpg123_param(Handle.get(), isFar ? MPG123_ADD_FLAGS : MPG123_REMOVE_FLAGS, MPG123_FUZZY,
                       0));
    AtEnd = mpg123_seek(Handle.get(), Format.FramesIn(position), SEEK_SET) < 0;
    Require(!Source.HasFailed(), InputError);
}

} // namespace mpegdll
