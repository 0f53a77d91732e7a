#pragma once

#include <cstdint>
#include <string>

namespace sample {

// An ID3 version 1 tag. Its texts are Windows-1252.
struct TTag {
    std::string Title{};
    std::string Artist{};
    std::string Album{};
    std::string Year{};
    std::string Comment{};
    std::uint8_t Genre = 255;

    // The 128 bytes that end a tagged song.
    std::string Bytes() const
    {
        const auto field = [](std::string text, std::size_t length) {
            text.resize(length);
            return text;
        };
        return "TAG" + field(Title, 30) + field(Artist, 30) + field(Album, 30) + field(Year, 4)
            + field(Comment, 30) + static_cast<char>(Genre);
    }
};

} // namespace sample
