#pragma once

#include "platform/File.h"

#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Listing directories, and finding their entries without regard to case.
namespace platform {

// The names in a directory, less "." and "..", in no particular order. Throws std::system_error
// when the directory cannot be listed or the listing breaks off.
std::vector<std::string> ListDirectory(const std::filesystem::path& directory);

// The same, but a directory that cannot be listed counts as empty.
std::vector<std::string> ListDirectoryOrNothing(const std::filesystem::path& directory);

// Finds entries of one directory by name. A name is never a pattern, and one that is not a single
// plain path component finds nothing. The directory is listed once at most.
class TEntryFinder {
public:
    using TKindTest = bool (*)(const std::filesystem::path&);

    TEntryFinder(std::filesystem::path directory, TKindTest isWanted);

    std::optional<std::filesystem::path> FindExact(std::string_view name) const;

    // Without regard to case, the exact spelling first.
    std::optional<std::filesystem::path> Find(std::string_view name);

private:
    const std::multimap<QString, std::string>& NamesByFoldedCase();

    std::filesystem::path Directory;
    TKindTest IsWanted;
    std::optional<std::multimap<QString, std::string>> Listing;
};

std::optional<std::filesystem::path> FindFile(const std::filesystem::path& directory,
                                              std::string_view name);
std::optional<std::filesystem::path> FindDirectory(const std::filesystem::path& directory,
                                                   std::string_view name);

} // namespace platform
