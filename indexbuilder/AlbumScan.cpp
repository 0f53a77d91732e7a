/*
 * Turns a directory tree into the table of records for an index. ScanCompilation puts the title
 * record first and adds one record for each plain directory in the root, with its count of CD
 * directories. It then sorts the albums, and IndexFits tells whether the table has room on the
 * volume.
 */
#include "indexbuilder/AlbumScan.h"

#include "platform/Directory.h"
#include "platform/Text.h"

#include <algorithm>

namespace fs = std::filesystem;
using albumindex::TAlbumRecord;

namespace quillon {
namespace {

bool LeadsNowhere(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG
        || error == EACCES;
}

bool IsPlainDirectory(const fs::path& path)
{
    const auto attributes = platform::FileAttributes(path);
    // A link that leads nowhere is no album, but a failing medium must not pass for fewer albums.
    if (!attributes && !LeadsNowhere(errno))
        throw platform::FileError("examine", path);
    // The match is exact, so one more attribute beside the directory one rules the path out. A
    // missing value equals nothing and gives false.
    return attributes == platform::DirectoryAttribute;
}

} // namespace

std::vector<TAlbumRecord> ScanCompilation(const fs::path& root, std::string title)
{
    std::vector<TAlbumRecord> albumTable{albumindex::MakeTitleRecord(std::move(title))};
    for (const std::string& name : platform::ListDirectory(root)) {
        if (const fs::path album = root / name; IsPlainDirectory(album))
            albumTable.push_back({platform::EncodeName(name), CountCDDirs(album)});
    }
    // The title record must stay first, so the sort starts after it.
    SortAlbums(std::span(albumTable).subspan(1));
    return albumTable;
}

int CountCDDirs(const fs::path& album)
{
    const auto names = platform::ListDirectoryOrNothing(album);
    const auto exists = [&](std::string_view cd) {
        return std::ranges::any_of(names, [&](const std::string& name) {
            return name.size() == cd.size() && platform::AsciiUpper(name) == cd
                && IsPlainDirectory(album / name);
        });
    };
    // Counts the known names rather than the entries found: "CD1" and "cd1" side by side count
    // once, and CD1 with CD3 gives 2.
    return static_cast<int>(std::ranges::count_if(albumindex::CDDirNames, exists));
}

void SortAlbums(std::span<TAlbumRecord> albums)
{
    // Unsigned, so that bytes above 0x7F sort after the plain letters and not before them.
    const auto upper = [](char byte) -> unsigned char { return platform::AsciiUpper(byte); };
    std::ranges::stable_sort(albums, [&](const TAlbumRecord& left, const TAlbumRecord& right) {
        return std::ranges::lexicographical_compare(left.Name, right.Name, {}, upper, upper);
    });
}

bool IndexFits(std::size_t recordCount, std::optional<std::uintmax_t> freeSpace)
{
    return freeSpace && recordCount * albumindex::RecordSize <= *freeSpace;
}

} // namespace quillon
