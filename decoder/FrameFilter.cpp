/*
 * Cuts a source into stretches and copies or blanks each on its way to the reader. Whenever
 * Remaining is 0, Read has ClassifyNext judge what comes next, which looks ahead through WordAhead
 * and Buffer without passing over any byte. Cursor, Position and Remaining then advance together,
 * so a stretch may span several calls of Read.
 */
#include "decoder/FrameFilter.h"

#include "decoder/Failure.h"
#include "decoder/FrameHeader.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace mpegdll {
namespace {

constexpr std::size_t ChunkSize = 4096;
constexpr int ChainLength = 5;
constexpr int FramesToCompare = 64;

constexpr std::uint32_t Id3v1Letters = 0x544147; // "TAG"
constexpr std::uint32_t Id3v2Letters = 0x494433; // "ID3"
constexpr std::size_t Id3v2HeaderSize = 10;

} // namespace

TFrameFilter::TFrameFilter(std::shared_ptr<TSourceLoan> source)
    : Source(std::move(source))
    , SourceSize(Source->Size())
{
}

std::int64_t TFrameFilter::Read(std::span<std::byte> buffer)
{
    std::span<std::byte> rest = buffer;
    while (!rest.empty() && Buffer(1)) {
        if (Remaining == 0)
            ClassifyNext();
        // None of the three is 0 here, so every pass gets on. A frame longer than what is buffered
        // takes several.
        const std::size_t count = std::min({Remaining, rest.size(), Bytes.size() - Cursor});
        if (IsJunk)
            std::fill_n(rest.begin(), count, std::byte{});
        else
            std::copy_n(&Bytes[Cursor], count, rest.begin());
        rest = rest.subspan(count);
        Cursor += count;
        Position += count;
        Remaining -= count;
    }
    // Failed is never cleared: after one failed read, even one that only looked ahead, Read
    // returns -1 from then on.
    return Failed ? -1 : std::ssize(buffer) - std::ssize(rest);
}

std::int64_t TFrameFilter::Seek(std::int64_t offset, int whence)
{
    // The source is ahead of the cursor by what is buffered.
    const std::int64_t reached = whence == SEEK_CUR ? Source->Seek(Position + offset, SEEK_SET)
                                                    : Source->Seek(offset, whence);
    if (reached < 0)
        return -1;
    // The buffered bytes belong to the old place. With Remaining at 0, the next Read classifies
    // afresh.
    Remaining = 0;
    Bytes.clear();
    Cursor = 0;
    return Position = reached;
}

bool TFrameFilter::BitRateVaries()
{
    // The next header lies right behind what is left of the current stretch.
    std::size_t distance = Remaining;
    for (int frame = 0; frame < FramesToCompare; ++frame) {
        const std::uint32_t header = WordAhead(distance);
        if (!Continues(header, LastHeader))
            return false;
        if (BitRateOf(header) != BitRateOf(LastHeader))
            return true;
        distance += FrameLength(header);
    }
    return false;
}

void TFrameFilter::ClassifyNext()
{
    const std::uint32_t header = WordAhead(0);
    // After junk or a tag LastHeader is 0, which no header continues, as the sync bits would have
    // to be both clear and set. Only a chain will do then.
    const bool isFrame = Continues(header, LastHeader) || StartsChain(header);
    LastHeader = isFrame ? header : 0;
    Remaining = isFrame ? FrameLength(header) : Id3v2TagSize();
    // Neither frame nor tag: one byte is blanked, and the next is tried as a header.
    IsJunk = Remaining == 0;
    Remaining = std::max<std::size_t>(Remaining, 1);
}

bool TFrameFilter::StartsChain(std::uint32_t header)
{
    std::size_t distance = 0;
    for (int frames = 0; frames < ChainLength; ++frames) {
        const std::uint32_t next = WordAhead(distance);
        // The first pass compares the header with itself and so tests only its bit rate. Five
        // frames in a row are enough, this one included; two to four are if the source ends there
        // or a TAG follows.
        if (!Continues(next, header)) // which will do at the end of a very short song
            return frames >= 2
                && (!Buffer(distance + FrameHeaderSize) || next >> 8 == Id3v1Letters);
        distance += FrameLength(next);
    }
    return true;
}

// An ID3 version 2 tag is handed on, for the decoder to jump over. 0 when none begins here.
std::size_t TFrameFilter::Id3v2TagSize()
{
    if (WordAhead(0) >> 8 != Id3v2Letters)
        return 0;
    const std::uint32_t sevenBitsEach = WordAhead(Id3v2HeaderSize - 4);
    std::size_t size = 0;
    // The size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, and the tag's own header makes it 267.
    for (const int shift : {24, 16, 8, 0})
        size = size << 7 | (sevenBitsEach >> shift & 0x7F);
    size += Id3v2HeaderSize;
    const bool fits = SourceSize < 0 || Position + static_cast<std::int64_t>(size) <= SourceSize;
    // A size byte with its top bit set, or a tag that would outrun a known source size, is no tag.
    return (sevenBitsEach & 0x80808080) == 0 && fits ? size : 0;
}

bool TFrameFilter::Buffer(std::size_t count)
{
    while (Bytes.size() - Cursor < count) {
        // Drops what has been read, so the buffer grows only as far as the look ahead needs.
        Bytes.erase(Bytes.begin(), Bytes.begin() + std::exchange(Cursor, 0));
        const std::size_t kept = Bytes.size();
        std::int64_t got = -1; // stays so after an exception, which must not cross libmpg123
        OutcomeOf([&] {
            Bytes.resize(kept + ChunkSize);
            got = Source->Read(std::span(Bytes).subspan(kept));
        });
        // Cuts off the part that was not filled. What was there before stays readable, even after
        // a failure.
        Bytes.resize(kept + std::max<std::int64_t>(got, 0));
        Failed |= got < 0;
        if (got <= 0)
            return false;
    }
    return true;
}

std::uint32_t TFrameFilter::WordAhead(std::size_t distance)
{
    std::uint32_t word = 0;
    if (Buffer(distance + sizeof word)) {
        for (const std::byte byte : std::span(Bytes).subspan(Cursor + distance, sizeof word))
            word = word << 8 | std::to_integer<std::uint32_t>(byte);
    }
    return word;
}

} // namespace mpegdll
