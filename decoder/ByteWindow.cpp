/*
 * Keeps one unbroken run of source bytes in memory and lengthens it at its end, so that a caller
 * can look ahead without reading anything twice. At calls ReadMore until the range is covered or
 * the end has been met. MoveTo mostly just notes the position, and the next ReadMore drops what
 * lies before it.
 */
#include "decoder/ByteWindow.h"

#include "decoder/Failure.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace mpegdll {

TByteWindow::TByteWindow(std::shared_ptr<TSourceLoan> source)
    : Source(std::move(source))
    , Seekable(Source->Seek(0, SEEK_CUR) >= 0)
    , SourceSize(Source->Size())
{
    if (SourceSize <= 0) // as from a caller that does not answer
        SourceSize = Seekable ? Source->Seek(0, SEEK_END) : -1;
}

void TByteWindow::MoveTo(std::int64_t position)
{
    Position = position;
    // Without seeking, a jump ahead keeps the buffer, and At reads on through the gap.
    if (position < BufferStart || (Seekable && position > BufferEnd())) {
        Buffer.clear();
        BufferStart = position;
    }
}

std::string_view TByteWindow::At(std::int64_t offset, std::int64_t count)
{
    while (BufferEnd() < offset + count && BufferEnd() != SourceEnd)
        ReadMore();
    // An offset past the end gives an empty view, where substr alone would throw.
    return std::string_view(Buffer).substr(std::min(offset, BufferEnd()) - BufferStart, count);
}

std::uint32_t TByteWindow::WordAt(std::int64_t offset)
{
    const std::string_view bytes = At(offset, 4);
    return bytes.size() == 4 ? BigEndian(bytes) : 0;
}

void TByteWindow::ReadMore()
{
    const std::int64_t spent = std::min(Position, BufferEnd()) - BufferStart;
    Buffer.erase(0, spent);
    BufferStart += spent;

    // The source may stand elsewhere, as after the constructor has sought its end.
    Require(!Seekable || Source->Seek(BufferEnd(), SEEK_SET) >= 0, InputError);
    std::array<char, 4096> chunk;
    const std::int64_t got = Source->Read(std::as_writable_bytes(std::span(chunk)));
    Require(got >= 0, InputError);
    Buffer.append(chunk.data(), got);
    if (got == 0)
        SourceEnd = BufferEnd();
}

std::uint32_t BigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

} // namespace mpegdll
