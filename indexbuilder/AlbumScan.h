#pragma once

#include "albumindex/AlbumIndex.h"

#include <filesystem>
#include <span>
#include <vector>

// Albums and CDs are plain directories only: neither hidden nor write-protected.
namespace quillon {

// The title record, then the albums of the root in order. Throws std::system_error when the root
// cannot be listed to its end.
std::vector<albumindex::TAlbumRecord> ScanCompilation(const std::filesystem::path& root,
                                                      std::string title);

// How many of CD1 to CD4 the album has, in any letter case.
int CountCDDirs(const std::filesystem::path& album);

// By the stored bytes, with the plain letters as capitals.
void SortAlbums(std::span<albumindex::TAlbumRecord> albums);

// False, too, when the free space is not known.
bool IndexFits(std::size_t recordCount, std::optional<std::uintmax_t> freeSpace);

} // namespace quillon
