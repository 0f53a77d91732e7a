#include "decoder/Decoder.h"

#include "decoder/Failure.h"

#include <algorithm>

namespace mpegdll {
namespace {

constexpr std::size_t BlockSamples = 4 * 1152;
constexpr long Unlimited = -1;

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
    StreamInfo.Seekable = Source->Seek(0, SEEK_CUR) >= 0;
    OpenHandle();
    ReadFormat();

    mpg123_frameinfo frame{};
    Check(mpg123_info(Handle.get(), &frame));
    StreamInfo.Format = Format;
    StreamInfo.Bitrate = frame.bitrate;
    StreamInfo.Layer = frame.layer;
    StreamInfo.Length = MeasureLength();
}

void TDecoder::OpenHandle()
{
    const auto read = [](void* self, void* buffer, std::size_t size) -> mpg123_ssize_t {
        auto& decoder = *static_cast<TDecoder*>(self);
        const auto count = decoder.Source->Read({static_cast<std::byte*>(buffer), size});
        decoder.ReadFailed |= count < 0;
        return count;
    };
    const auto seek = [](void* self, off_t offset, int whence) -> off_t {
        return static_cast<TDecoder*>(self)->Source->Seek(offset, whence);
    };

    // The seek buffer lets the search for the first frame look ahead in a non-seekable stream too.
    const long flags = MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_SEEKBUFFER | MPG123_FORCE_ENDIAN;
    Check(mpg123_param(Handle.get(), MPG123_ADD_FLAGS, flags, 0));
    Check(mpg123_param(Handle.get(), MPG123_RESYNC_LIMIT, Unlimited, 0));
    AcceptNativeFormats(Handle.get());
    Check(mpg123_replace_reader_handle(Handle.get(), read, seek, nullptr));
    Require(mpg123_open_handle(Handle.get(), this) == MPG123_OK, InputError);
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
    const std::int64_t size = Source->Size();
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
        Require(!ReadFailed, InputError);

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
    AtEnd = mpg123_seek(Handle.get(), Format.FramesIn(position), SEEK_SET) < 0;
    Require(!ReadFailed, InputError);
}

} // namespace mpegdll
