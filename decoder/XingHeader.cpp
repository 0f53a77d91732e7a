#include "decoder/XingHeader.h"

#include "decoder/FrameHeader.h"

#include <algorithm>

namespace mpegdll {
namespace {

constexpr std::uint32_t HasFrames = 1;
constexpr std::uint32_t HasBytes = 2;
constexpr std::uint32_t HasContents = 4;
constexpr std::uint32_t HasQuality = 8;

// Samples by which any decoder lags, on top of the encoder's delay.
constexpr int DecoderDelay = 529;

// Nothing when the bytes have run out.
std::string_view Take(std::string_view& bytes, std::size_t count)
{
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken.size() == count ? taken : std::string_view();
}

} // namespace

std::optional<TXingHeader> ReadXingHeader(TFrame frame, std::string_view bytes)
{
    Take(bytes, FrameHeaderSize + SideInfoSize(frame.Header));
    const std::string_view letters = Take(bytes, 4);
    if (LayerOf(frame.Header) != 3 || (letters != "Xing" && letters != "Info"))
        return std::nullopt;
    const std::uint32_t flags = BigEndian(Take(bytes, 4));
    const auto field
        = [&](std::uint32_t flag, int size) { return Take(bytes, flags & flag ? size : 0); };

    TXingHeader xing;
    xing.Offset = frame.Offset;
    xing.Duration = BigEndian(field(HasFrames, 4)) * DurationOf(frame.Header);
    xing.Bytes = BigEndian(field(HasBytes, 4));
    if (const std::string_view contents = field(HasContents, 100); letters == "Xing")
        xing.Contents.assign(contents.begin(), contents.end());
    field(HasQuality, 4);

    // An encoder that signs with its name ends with its delay and its padding, 12 bits each.
    const std::string_view signature = Take(bytes, 24);
    const bool isSigned = !signature.empty() && signature.front() != '\0';
    const auto gaps = static_cast<int>(isSigned ? BigEndian(signature.substr(21)) : 0);
    if (xing.Duration > TTime::zero()) {
        const TFormat format = FormatOf(frame.Header);
        xing.Lead = format.DurationOf((gaps >> 12) + DecoderDelay);
        xing.Tail = format.DurationOf(std::max((gaps & 0xFFF) - DecoderDelay, 0));
    }
    return xing;
}

} // namespace mpegdll
