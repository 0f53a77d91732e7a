#pragma once

#include <cstdint>
#include <string>

// The bytes of silent MPEG audio files.
namespace support {

inline std::string BigEndian(std::uint32_t value)
{
    std::string bytes;
    for (const int shift : {24, 16, 8, 0})
        bytes += static_cast<char>(value >> shift);
    return bytes;
}

// By default MPEG-1 Layer III, joint stereo, 128 kbit/s at 44100 Hz: 16000 bytes a second.
inline std::string Frames(int count, std::uint32_t header = 0xFFFB9064, std::size_t length = 417)
{
    std::string frames;
    for (int frame = 0; frame < count; ++frame)
        frames += BigEndian(header) + std::string(length - 4, '\0');
    return frames;
}

// An ID3 version 2 tag around that body.
inline std::string Id3v2Tag(const std::string& body)
{
    std::string tag("ID3\3\0\0", 6);
    for (const int shift : {21, 14, 7, 0})
        tag += static_cast<char>(body.size() >> shift & 0x7F);
    return tag + body;
}

} // namespace support
