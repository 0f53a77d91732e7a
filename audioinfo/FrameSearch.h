#pragma once

#include "audioinfo/MPEGData.h"
#include "platform/File.h"

#include <array>
#include <cstdint>
#include <optional>

namespace audioinfo {

// Finds where the audio of a file begins: two valid frame headers, one frame length apart.
// It lets pending window messages through as it goes.
class TFrameSearch {
public:
    // `fileData` has the file's length and date. A limit above 0 ends the search at that position.
    TFrameSearch(const platform::TInputFile& file, TMPEGData fileData, std::int32_t searchLimit);

    // The file's data with the second header's fields, or a Xing header's; nothing without a pair.
    // Throws std::runtime_error when the file cannot be read, or ends inside a header.
    std::optional<TMPEGData> Run();

    // Where the last header tried begins; beyond the file's end when there was none to try.
    std::int64_t HeaderPos() const { return HeaderStart; }

private:
    void SkipId3v2Tags();
    bool FindHeader();
    bool ConfirmHeader();
    void ReadXingHeader();
    bool IsOver() const;

    // Up to `count` bytes from that position: fewer only at the end of the file.
    std::span<const char> BytesAt(std::int64_t position, std::size_t count);
    std::uint32_t WordAt(std::int64_t position);

    const platform::TInputFile& File;
    TMPEGData Data;
    std::int32_t SearchLimit;
    std::int64_t Position = 0; // of the next byte to be searched
    std::int64_t HeaderStart = 0;

    std::array<char, 16 * 1024> Buffer;
    std::span<const char> Buffered;
    std::int64_t BufferStart = 0;
};

} // namespace audioinfo
