#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace audioinfo {

inline constexpr std::uint8_t Mpeg1 = 1;
inline constexpr std::uint8_t SingleChannel = 3;
inline constexpr std::int32_t VariableBitRate = -1;

// Indexed by the fields Version, Layer and Mode.
inline constexpr std::array<std::string_view, 4> VersionNames{"Unknown", "1.0", "2.0", "2.5"};
inline constexpr std::array<std::string_view, 4> LayerNames{"Unknown", "I", "II", "III"};
inline constexpr std::array<std::string_view, 4> ModeNames{"Stereo", "Joint-Stereo", "Dual-Channel",
                                                           "Single-Channel"};

// All that is known of one MPEG audio file. Its texts are stored text (platform/Text.h).
struct TMPEGData {
    // The ID3 version 1 tag.
    std::string Header; // "TAG" when there is one
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string Comment;
    std::uint8_t Genre = 0; // 255 for none
    std::uint8_t Track = 0;

    std::uint16_t Duration = 0; // seconds
    std::int32_t FileLength = 0;

    // The frame header; 0 stands for "none".
    std::uint8_t Version = 0; // 1 and 2, and 3 for MPEG 2.5
    std::uint8_t Layer = 0;
    std::int32_t SampleRate = 0; // Hz
    std::int32_t BitRate = 0; // kbit/s, or VariableBitRate
    std::uint8_t Mode = 0;
    bool Copyright = false;
    bool Original = false;
    bool ErrorProt = false; // the frames carry a CRC
    bool Padding = false;
    std::uint16_t FrameLength = 0; // bytes with the header; the average at a variable bit rate

    // The file.
    std::string FileName; // as on disk
    std::int32_t FileDateTime = 0; // packed DOS form; 0 for none
    std::uint16_t FileAttr = 0;
    std::string VolumeLabel;
};

// Sets the header fields and the duration from four header bytes, the first most significant.
// Returns IsValidMPEGData, so FileLength and FileDateTime must be there already.
bool DecodeFrameHeader(std::uint32_t value, TMPEGData& data);

std::int32_t CalcFrameLength(std::uint8_t version, std::uint8_t layer, std::int32_t sampleRate,
                             std::int32_t bitRate, bool padding);

bool IsValidMPEGData(const TMPEGData& data);

// Marks the file as of variable bit rate. A frame count other than 0 gives the duration and the
// average frame length.
void SetVariableBitRate(std::uint32_t frameCount, TMPEGData& data);

} // namespace audioinfo
