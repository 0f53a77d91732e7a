#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The mounted file systems.
namespace platform {

// The label of the file system that holds the path, as stored text; empty when it has none.
std::string VolumeLabel(const std::filesystem::path& path);

// The bytes that the user may still write there; nothing when that cannot be learned.
std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path& path);

// The mount points that a user would browse, in order, "/" first.
std::vector<std::filesystem::path> BrowsableVolumes();

} // namespace platform
