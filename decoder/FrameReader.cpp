#include "decoder/FrameReader.h"

#include "decoder/FrameHeader.h"
#include "decoder/LineEnds.h"
#include "decoder/Tags.h"

#include <algorithm>

namespace mpegdll {
namespace {

// How far stray or lost bytes may shift a header. Anything longer may have been a frame.
constexpr int LongestSlip = 32;

// A stream is found by so many frames that end exactly where another begins. Between two such joins
// there may be a gap.
constexpr int JoinsToFindAStream = 4;
constexpr int LongestGap = 2048;

} // namespace

std::optional<TFrame> TFrameReader::Next(std::int64_t mostJunk)
{
    const std::int64_t start = Cursor;
    Bytes.MoveTo(start);
    const bool followsOn = ExpectsFrame && Continues(Bytes.WordAt(start), LastHeader);
    if (!(followsOn && IsWhole(start)) && !Search(mostJunk))
        return std::nullopt;

    TFrame frame{Cursor, Bytes.WordAt(Cursor)};
    // A frame that followed on and was passed over is lost, however little was left of it.
    frame.FollowsBreak = Cursor - start > (followsOn ? 0 : LongestSlip);
    Cursor = EndOf(frame.Offset);
    frame.IsDoubtful = !EndsCleanly(frame.Header, Cursor);
    ExpectsFrame = true;
    LastHeader = frame.Header;
    return frame;
}

std::string TFrameReader::BytesOf(TFrame frame)
{
    const std::string_view stored = Bytes.At(frame.Offset, Cursor - frame.Offset);
    const int length = FrameLength(frame.Header);
    std::string bytes
        = std::ssize(stored) > length ? RestoreLineFeeds(stored) : std::string(stored);
    bytes.resize(length);
    return bytes;
}

void TFrameReader::ReturnTo(TFrame frame)
{
    Cursor = frame.Offset;
    ExpectsFrame = true;
    LastHeader = frame.Header;
}

void TFrameReader::SearchFrom(std::int64_t offset)
{
    Cursor = offset;
    ExpectsFrame = false;
}

// Moves the cursor to the next frame.
bool TFrameReader::Search(std::int64_t mostJunk)
{
    for (std::int64_t junk = 0; junk <= mostJunk && Bytes.Holds(Cursor); ++junk) {
        if (IsBorneOut(Cursor) && IsWhole(Cursor))
            return true;
        SearchFrom(Cursor + std::max<std::int64_t>(TagSizeAt(Bytes, Cursor), 1));
        Bytes.MoveTo(Cursor);
    }
    return false;
}

bool TFrameReader::IsBorneOut(std::int64_t offset)
{
    return FrameLength(Bytes.WordAt(offset)) > 0 && (ResumesStream(offset) || StartsStream(offset));
}

// A header just like the last one is rare in junk, so one more after it is proof enough.
bool TFrameReader::ResumesStream(std::int64_t offset)
{
    return Resembles(Bytes.WordAt(offset), LastHeader)
        && (SuccessorWithin(offset, LongestSlip) || SongEndsAt(EndOf(offset)));
}

bool TFrameReader::StartsStream(std::int64_t offset)
{
    if (!JoinsNext(offset))
        return false;
    for (int joins = 1; joins < JoinsToFindAStream; ++joins) {
        offset = EndOf(offset);
        if (JoinsNext(offset))
            continue;
        if (SongEndsAt(EndOf(offset))) // a very short song
            return true;
        const auto afterGap = SuccessorWithin(offset, LongestGap);
        if (!afterGap || !JoinsNext(*afterGap))
            return false;
        offset = *afterGap;
    }
    return true;
}

bool TFrameReader::JoinsNext(std::int64_t offset)
{
    return Continues(Bytes.WordAt(EndOf(offset)), Bytes.WordAt(offset));
}

// A frame is cut short by the end of the source, or by a tag or a frame that begins inside it.
bool TFrameReader::IsWhole(std::int64_t offset)
{
    if (JoinsNext(offset))
        return true;
    const std::int64_t end = EndOf(offset);
    for (std::int64_t inside = offset + FrameHeaderSize; inside < end; ++inside) {
        if (TagSizeAt(Bytes, inside) > 0 || IsBorneOut(inside))
            return false;
    }
    return Bytes.Holds(end - 1);
}

std::int64_t TFrameReader::EndOf(std::int64_t offset)
{
    const std::uint32_t header = Bytes.WordAt(offset);
    const int length = FrameLength(header);
    if (EndsCleanly(header, offset + length))
        return offset + length;
    return offset + LengthWithCarriageReturns(Bytes.At(offset, LineEndEvidence), length);
}

// The next header that is just like this one, from a slip before its end to so far after it.
std::optional<std::int64_t> TFrameReader::SuccessorWithin(std::int64_t offset, int reach)
{
    const std::uint32_t header = Bytes.WordAt(offset);
    const std::int64_t end = EndOf(offset);
    for (auto next = std::max(end - LongestSlip, offset + 1); next <= end + reach; ++next) {
        if (Resembles(Bytes.WordAt(next), header))
            return next;
    }
    return std::nullopt;
}

bool TFrameReader::EndsCleanly(std::uint32_t header, std::int64_t end)
{
    return Continues(Bytes.WordAt(end), header) || SongEndsAt(end);
}

bool TFrameReader::SongEndsAt(std::int64_t offset)
{
    return !Bytes.Holds(offset) || IsId3v1TagAt(Bytes, offset) || TagSizeAt(Bytes, offset) > 0;
}

} // namespace mpegdll
