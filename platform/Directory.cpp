/*
 * Lists directories and finds entries in them by name. Find asks the file system for the exact
 * spelling first and reads the directory only if that fails; the names it reads are kept, grouped
 * by folded case, for later lookups. Each hit, exact or folded, comes out of FindExact, so the
 * tests of name and kind hold for both.
 */
#include "platform/Directory.h"

#include "platform/Text.h"

#include <dirent.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool IsPlainName(std::string_view name)
{
    // The length is given because the NUL in the literal would otherwise end the view.
    constexpr std::string_view forbidden("/\0", 2);
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of(forbidden) == name.npos;
}

QString FoldCase(std::string_view name)
{
    return DecodeText(name).toCaseFolded();
}

} // namespace

std::vector<std::string> ListDirectory(const fs::path& directory)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(directory.c_str()), closedir);
    if (!listing)
        throw FileError("list", directory);

    std::vector<std::string> names;
    // Only errno tells a listing that broke off from one that is complete.
    for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
        if (IsPlainName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    if (errno != 0)
        throw FileError("list", directory);
    return names;
}

std::vector<std::string> ListDirectoryOrNothing(const fs::path& directory)
{
    try {
        return ListDirectory(directory);
    } catch (const std::system_error&) {
        return {};
    }
}

TEntryFinder::TEntryFinder(fs::path directory, TKindTest isWanted)
    : Directory(std::move(directory))
    , IsWanted(isWanted)
{
}

std::optional<fs::path> TEntryFinder::FindExact(std::string_view name) const
{
    // An absolute name would replace Directory when joined to it, and ".." would lead out of it.
    if (!IsPlainName(name))
        return std::nullopt;
    fs::path path = Directory / name;
    return IsWanted(path) ? std::optional(std::move(path)) : std::nullopt;
}

std::optional<fs::path> TEntryFinder::Find(std::string_view name)
{
    auto found = FindExact(name);
    if (found)
        return found;
    // Several entries may differ only in case, so one of the wrong kind is passed over and the
    // next is tried.
    for (auto [entry, end] = NamesByFoldedCase().equal_range(FoldCase(name));
         !found && entry != end; ++entry)
        found = FindExact(entry->second);
    return found;
}

const std::multimap<QString, std::string>& TEntryFinder::NamesByFoldedCase()
{
    // A failed listing is kept as an empty one. An entry created after the listing is found only
    // by its exact spelling.
    if (!Listing) {
        auto names = ListDirectoryOrNothing(Directory);
        std::ranges::sort(names); // so that the same of two spellings wins every time
        Listing.emplace();
        for (const std::string& name : names)
            Listing->emplace(FoldCase(name), name);
    }
    return *Listing;
}

std::optional<fs::path> FindFile(const fs::path& directory, std::string_view name)
{
    return TEntryFinder(directory, IsFile).Find(name);
}

std::optional<fs::path> FindDirectory(const fs::path& directory, std::string_view name)
{
    return TEntryFinder(directory, IsDirectory).Find(name);
}

} // namespace platform
