#pragma once

#include "platform/File.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ALBUMS.INF: the title record, then a record for each album, and nothing else. A record is a
// length byte, 255 bytes for the name, and a signed 32-bit little-endian count.
namespace albumindex {

inline constexpr std::string_view IndexFileName = "ALBUMS.INF";
inline constexpr std::size_t RecordSize = 260;
inline constexpr std::size_t MaxNameLength = 255;
inline constexpr std::array<std::string_view, 4> CDDirNames{"CD1", "CD2", "CD3", "CD4"};

struct TAlbumRecord {
    std::string Name; // stored text, see platform/Text.h
    std::int32_t CDCount = 0;

    bool operator==(const TAlbumRecord&) const = default;
};

// A blank title is no title; any other is kept as typed.
TAlbumRecord MakeTitleRecord(std::string title);
std::optional<std::string> TitleOf(const TAlbumRecord& titleRecord);

struct TIndexContents {
    // The whole records up to the end of the file, or up to the failure.
    std::vector<TAlbumRecord> Records;
    // Set when the file cannot be read, is empty or ends inside a record.
    std::exception_ptr Failure;
};

TIndexContents ReadIndex(const std::filesystem::path& path);

// Writes the records and commits the file. Throws std::system_error.
void WriteIndex(platform::TReplacementFile& file, std::span<const TAlbumRecord> records);

// The same, for a caller that need not tell a failure to create from a failure to write.
void WriteIndex(const std::filesystem::path& path, std::span<const TAlbumRecord> records);

} // namespace albumindex
