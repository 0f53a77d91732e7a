#pragma once

#include "decoder/FrameReader.h"
#include "decoder/Samples.h"

#include <optional>
#include <vector>

namespace mpegdll {

// What an encoder says of a song, in a first frame that holds no sound. What it omits is zero.
struct TXingHeader {
    std::int64_t Offset = 0; // of that frame
    std::int64_t Bytes = 0; // from there on
    TTime Duration{}; // of the frames after it

    // At a variable bit rate: where each hundredth of the duration begins, in 256ths of the bytes.
    std::vector<std::uint8_t> Contents;

    // The silence that the coding adds before and after the music.
    TTime Lead{};
    TTime Tail{};
};

std::optional<TXingHeader> ReadXingHeader(TFrame frame, std::string_view bytes);

} // namespace mpegdll
