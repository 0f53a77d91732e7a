#pragma once

#include "decoder/Source.h"

#include <memory>
#include <vector>

namespace mpegdll {

// Hands on a source's frames, and zeros in place of whatever else it holds, so that every byte
// keeps its position. Any junk contains what look like headers, and those would be decoded into
// loud noise. A frame is believed when it continues the one before, or when several more of its
// kind follow it.
class TFrameFilter {
public:
    explicit TFrameFilter(std::shared_ptr<TSourceLoan> source);

    // As those of TSource. A seek into the middle of a frame loses that frame.
    std::int64_t Read(std::span<std::byte> buffer);
    std::int64_t Seek(std::int64_t offset, int whence);
    std::int64_t Size() const { return SourceSize; }

    bool HasFailed() const { return Failed; }

    // Whether the frames just ahead differ in their bit rates.
    bool BitRateVaries();

private:
    void ClassifyNext();
    bool StartsChain(std::uint32_t header);
    std::size_t Id3v2TagSize();

    // True when that many bytes lie ahead in the buffer, after reading more if need be.
    bool Buffer(std::size_t count);
    // The four bytes so far ahead, the first most significant; 0 beyond the end.
    std::uint32_t WordAhead(std::size_t distance);

    std::shared_ptr<TSourceLoan> Source;
    std::int64_t SourceSize;
    std::vector<std::byte> Bytes;
    std::size_t Cursor = 0; // in Bytes
    std::int64_t Position = 0; // of the cursor in the source
    bool Failed = false;

    // The stretch that the cursor is in: a frame or a tag, or else junk.
    std::size_t Remaining = 0;
    bool IsJunk = false;
    std::uint32_t LastHeader = 0; // 0 after junk
};

} // namespace mpegdll
