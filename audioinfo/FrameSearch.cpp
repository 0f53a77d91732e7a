/*
 * Searches a file for a frame header that is backed by a second one exactly a frame length later.
 * Run skips leading ID3v2 tags, then alternates between sliding to a candidate and testing the
 * word one frame ahead, until it has a pair or reaches the end or the limit. Each decode
 * overwrites the header fields of the one Data member, so the order of the steps matters. Reads
 * share a single buffer that is refilled from just behind the search position.
 */
#include "audioinfo/FrameSearch.h"

#include "audioinfo/Helpers.h"

#include <algorithm>
#include <stdexcept>

namespace audioinfo {
namespace {

constexpr int HeaderSize = 4;
constexpr int BytesBetweenPumps = 300;

constexpr std::size_t Id3v2HeaderSize = 10;

constexpr std::uint32_t XingLetters = 0x58696E67;
constexpr std::size_t XingBodySize = 116;
constexpr std::int32_t XingHasFrameCount = 1;

// The whole size of the ID3 version 2 tag that begins with these bytes; 0 when none does.
std::int64_t Id3v2TagSize(std::span<const char> bytes)
{
    const std::string_view header(bytes.data(), bytes.size());
    if (header.size() < Id3v2HeaderSize || !header.starts_with("ID3") || header[3] == '\xFF'
        || header[4] == '\xFF')
        return 0;

    std::int64_t size = 0;
    for (const unsigned char sevenBits : header.substr(6)) {
        if (sevenBits > 0x7F)
            return 0;
        // Each byte carries seven bits, the most significant first: 00 00 02 01 gives 2 * 128 + 1
        // = 257.
        size = size << 7 | sevenBits;
    }
    // The stored size leaves out the header and the optional footer of the same length, so 257
    // stands for 267 bytes in all, or 277 with a footer.
    const bool hasFooter = header[3] >= 4 && (header[5] & 0x10) != 0;
    return size + Id3v2HeaderSize * (hasFooter ? 2 : 1);
}

// The frame header and the Layer III side information come first.
int XingOffset(const TMPEGData& data)
{
    // Four header bytes plus 17 or 32 of side information for MPEG-1, and plus 9 or 17 for the
    // later versions.
    if (data.Version == Mpeg1)
        return data.Mode == SingleChannel ? 21 : 36;
    return data.Mode == SingleChannel ? 13 : 21;
}

} // namespace

TFrameSearch::TFrameSearch(const platform::TInputFile& file, TMPEGData fileData,
                           std::int32_t searchLimit)
    : File(file)
    , Data(std::move(fileData))
    , SearchLimit(searchLimit)
{
}

std::optional<TMPEGData> TFrameSearch::Run()
{
    SkipId3v2Tags();
    // A header's duration comes from this length, and a tag is not playing time.
    Data.FileLength = static_cast<std::int32_t>(File.Size() - Position);
    do {
        if (!FindHeader()) {
            HeaderStart = File.Size() + 1;
        } else if (ConfirmHeader()) {
            // Set back before the Xing header is read, because the average frame length there is
            // worked out from the whole file.
            Data.FileLength = static_cast<std::int32_t>(File.Size());
            ReadXingHeader();
            return Data;
        } else {
            // FindHeader has moved four bytes past the candidate. Going back to one byte past it
            // keeps a true header that overlaps the false one from being missed.
            Position = HeaderStart + 1;
        }
    } while (!IsOver());
    return std::nullopt;
}

void TFrameSearch::SkipId3v2Tags()
{
    while (const auto size = Id3v2TagSize(BytesAt(Position, Id3v2HeaderSize))) {
        // A tag that claims to reach beyond the file is not skipped; the search begins at its
        // first byte.
        if (Position + size > File.Size())
            return;
        Position += size;
    }
}

// Slides a four-byte window on to the next valid header; true when a frame can follow that one.
bool TFrameSearch::FindHeader()
{
    std::uint32_t window = WordAt(Position);
    Position += HeaderSize;
    while (!DecodeFrameHeader(window, Data)) {
        if (IsOver())
            return false;
        // Position is the byte after the window. The IsOver test above keeps it within the file,
        // so the four bytes are there to read.
        window = WordAt(++Position - HeaderSize);
        if (Position % BytesBetweenPumps == 0)
            ProcessPendingMessages();
    }
    HeaderStart = Position - HeaderSize;
    return File.Size() - HeaderStart - Data.FrameLength + (Data.ErrorProt ? 2 : 0) > 0;
}

bool TFrameSearch::ConfirmHeader()
{
    // The distance is taken from the first header before the decode replaces it; afterwards Data
    // describes the second.
    return DecodeFrameHeader(WordAt(HeaderStart + Data.FrameLength), Data);
}

void TFrameSearch::ReadXingHeader()
{
    const std::int64_t start = HeaderStart + XingOffset(Data);
    if (WordAt(start) != XingLetters)
        return;
    const auto body = BytesAt(start + sizeof XingLetters, XingBodySize);
    const bool hasFrameCount
        = body.size() == XingBodySize && (ReadBE32(body.first<4>()) & XingHasFrameCount) != 0;
    // The letters alone mark a variable bit rate; a short body or an unset flag passes 0, for a
    // count that is not known.
    SetVariableBitRate(hasFrameCount ? ReadBE32(body.subspan<4, 4>()) : 0, Data);
}

bool TFrameSearch::IsOver() const
{
    // The limit is a position in the file, so the bytes of skipped tags count towards it.
    return Position >= File.Size() || (SearchLimit > 0 && Position > SearchLimit);
}

// The result points into Buffer, so it holds only until a later call refills that.
std::span<const char> TFrameSearch::BytesAt(std::int64_t position, std::size_t count)
{
    if (position < BufferStart || position - BufferStart + count > Buffered.size()) {
        // From the window on, since the search comes back there after looking a frame ahead.
        BufferStart = std::clamp<std::int64_t>(Position - HeaderSize, 0, position);
        // The buffer must stay longer than the window and the longest frame together, or a look
        // ahead would come back short. That frame is 2881 bytes: Layer II at 160 kbit/s and 8000
        // Hz, padded.
        Buffered = File.ReadAt(BufferStart, Buffer);
    }
    // A position beyond the buffered bytes gives an empty span, where subspan alone would be
    // undefined.
    const auto rest
        = Buffered.subspan(std::min<std::size_t>(position - BufferStart, Buffered.size()));
    return rest.first(std::min(count, rest.size()));
}

std::uint32_t TFrameSearch::WordAt(std::int64_t position)
{
    const auto bytes = BytesAt(position, 4);
    if (bytes.size() < 4)
        throw std::runtime_error("The file ends inside a header");
    return ReadBE32(bytes.first<4>());
}

} // namespace audioinfo
