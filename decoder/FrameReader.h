#pragma once

#include "decoder/ByteWindow.h"

#include <limits>
#include <optional>

namespace mpegdll {

struct TFrame {
    std::int64_t Offset = 0;
    std::uint32_t Header = 0;
    bool FollowsBreak = false; // frames before it may have been lost
    bool IsDoubtful = false; // junk follows it, and may have begun inside it
};

// The one place that decides what is audio. Any junk contains what look like headers, and those
// would be decoded into loud noise. So a frame is believed only when it follows on from the one
// before, or when the frames after it bear it out; and never inside a tag.
class TFrameReader {
public:
    static constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();

    explicit TFrameReader(TByteWindow& bytes)
        : Bytes(bytes)
    {
    }

    // Nothing at the end of the source, or after so much junk. A tag counts as one byte of that.
    std::optional<TFrame> Next(std::int64_t mostJunk = Unlimited);
    // Of the frame that Next has just given.
    std::string BytesOf(TFrame frame);

    // Next gives that frame again.
    void ReturnTo(TFrame frame);
    // Next gives the first frame that begins there or later.
    void SearchFrom(std::int64_t offset);

private:
    bool Search(std::int64_t mostJunk);

    // All of these are about the frame that seems to begin at the offset.
    bool IsBorneOut(std::int64_t offset);
    bool ResumesStream(std::int64_t offset);
    bool StartsStream(std::int64_t offset);
    bool JoinsNext(std::int64_t offset);
    bool IsWhole(std::int64_t offset);
    std::int64_t EndOf(std::int64_t offset);
    std::optional<std::int64_t> SuccessorWithin(std::int64_t offset, int reach);

    bool EndsCleanly(std::uint32_t header, std::int64_t end);
    bool SongEndsAt(std::int64_t offset);

    TByteWindow& Bytes;
    std::int64_t Cursor = 0;
    bool ExpectsFrame = false; // at the cursor
    std::uint32_t LastHeader = 0;
};

} // namespace mpegdll
