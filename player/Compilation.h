#pragma once

#include "albumindex/AlbumIndex.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

// The compilation in the current directory, as it lies on disk.
namespace tunavo {

// Whether the decoder library lies here, and one of its name can be loaded.
bool DecoderLibraryIsPresent();

std::optional<std::filesystem::path> FindIndex();

struct TAlbum {
    albumindex::TAlbumRecord Record;
    QString Name;
};

struct TCompilation {
    std::optional<QString> Title;
    std::vector<TAlbum> Albums; // those with a name, in the index's order
    std::exception_ptr Failure; // what cut the reading short, if anything did
};

TCompilation ReadCompilation(const std::filesystem::path& index);

// An album's directory or one of its CDs'. One that does not exist simply holds nothing.
class TFolder {
public:
    TFolder() = default;

    // Never leads outside the compilation, whatever the record's name.
    static TFolder OfAlbum(const TAlbum& album);

    bool Exists() const { return Path.has_value(); }

    // For a number from 1 to 4.
    TFolder CD(int number) const;
    // The first of CD1 to CD3 that exists, else 4.
    int FirstCD() const;

    // Every entry named *.mp3, of whatever kind, in no particular order.
    std::vector<std::filesystem::path> Songs() const;
    std::optional<std::filesystem::path> File(std::string_view name) const;

private:
    explicit TFolder(std::optional<std::filesystem::path> path)
        : Path(std::move(path))
    {
    }

    std::optional<std::filesystem::path> Path;
};

} // namespace tunavo
