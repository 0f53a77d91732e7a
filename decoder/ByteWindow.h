#pragma once

#include "decoder/Source.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mpegdll {

// The bytes of a source from a position on, read as they are asked for. Offsets count from the
// source's start. A failure of the source is TFailure, and leaves the window usable.
class TByteWindow {
public:
    explicit TByteWindow(std::shared_ptr<TSourceLoan> source);

    bool IsSeekable() const { return Seekable; }
    // Negative when the source does not know.
    std::int64_t Size() const { return SourceSize; }

    // Nothing before that position may be asked for. Only a seekable source can move back.
    void MoveTo(std::int64_t position);

    // Fewer bytes at the end of the source. They last until the next read.
    std::string_view At(std::int64_t offset, std::int64_t count);
    // The four bytes there, the first most significant; 0 at the end of the source.
    std::uint32_t WordAt(std::int64_t offset);
    bool Holds(std::int64_t offset) { return !At(offset, 1).empty(); }

private:
    std::int64_t BufferEnd() const { return BufferStart + std::ssize(Buffer); }
    void ReadMore();

    std::shared_ptr<TSourceLoan> Source;
    bool Seekable;
    std::int64_t SourceSize;
    std::optional<std::int64_t> SourceEnd; // once a read has met it
    std::string Buffer;
    std::int64_t BufferStart = 0;
    std::int64_t Position = 0;
};

// Of up to four bytes.
std::uint32_t BigEndian(std::string_view bytes);

} // namespace mpegdll
