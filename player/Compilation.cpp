/*
 * Reads the compilation's index and finds its albums, CDs and songs on disk. ReadCompilation takes
 * the title from the first record and the albums from the others; TFolder::OfAlbum then leads from
 * an album to its directory, where the other TFolder methods look further. A missing directory
 * gives an empty TFolder, so calls can be chained without a check between them.
 */
#include "player/Compilation.h"

#include "platform/Directory.h"
#include "platform/Library.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace tunavo {
namespace {

// Relative, so a change of the working directory changes where everything is looked up.
constexpr const char* Root = ".";
constexpr const char* DecoderLibraryName = "MPEGDLL.DLL";

// A name that Windows-1252 can hold is stored in it, so that reading is the right one whenever its
// directory exists.
QString AlbumName(const std::string& stored, platform::TEntryFinder& directories)
{
    const QString ansi = platform::FromAnsi(stored);
    // The bytes C3 A9 read as "Ã©" in Windows-1252 and as "é" in UTF-8. The first reading wins
    // only if a directory of that name is found.
    const bool couldBeEither = !platform::IsAscii(stored) && platform::IsUtf8(stored);
    return couldBeEither && !directories.Find(ansi.toStdString()) ? platform::DecodeText(stored)
                                                                  : ansi;
}

} // namespace

bool DecoderLibraryIsPresent()
{
    return platform::FindFile(Root, DecoderLibraryName)
        && platform::TLibrary::Load(DecoderLibraryName);
}

std::optional<fs::path> FindIndex()
{
    return platform::FindFile(Root, albumindex::IndexFileName);
}

TCompilation ReadCompilation(const fs::path& index)
{
    auto [records, failure] = albumindex::ReadIndex(index);
    TCompilation compilation{std::nullopt, {}, failure};
    // Both front and subspan(1) below need at least one record. The failure is returned even when
    // there is none.
    if (records.empty())
        return compilation;

    if (const auto title = albumindex::TitleOf(records.front()))
        compilation.Title = platform::DecodeText(*title);
    platform::TEntryFinder directories(Root, platform::IsDirectory);
    for (albumindex::TAlbumRecord& record : std::span(records).subspan(1)) {
        if (platform::IsBlank(record.Name))
            continue;
        // This has to be a statement of its own before the push, because moving the record takes
        // its name away.
        QString name = AlbumName(record.Name, directories);
        compilation.Albums.push_back({std::move(record), std::move(name)});
    }
    return compilation;
}

TFolder TFolder::OfAlbum(const TAlbum& album)
{
    platform::TEntryFinder directories(Root, platform::IsDirectory);
    const std::string name = album.Name.toStdString();
    // A name on disk that is not UTF-8 was stored byte for byte.
    for (const std::string& spelling : {name, album.Record.Name}) {
        if (auto path = directories.FindExact(spelling))
            return TFolder(std::move(path));
    }
    // The last resort, after both spellings have failed to match exactly.
    return TFolder(directories.Find(name));
}

TFolder TFolder::CD(int number) const
{
    // The names count from 0 and the CDs from 1. With an existing folder, at throws for a number
    // out of range.
    return Path ? TFolder(platform::FindDirectory(*Path, albumindex::CDDirNames.at(number - 1)))
                : TFolder();
}

int TFolder::FirstCD() const
{
    // The last number is returned untested, so the caller still has to ask whether that CD exists.
    int number = 1;
    while (number < std::ssize(albumindex::CDDirNames) && !CD(number).Exists())
        ++number;
    return number;
}

std::vector<fs::path> TFolder::Songs() const
{
    std::vector<fs::path> songs;
    if (!Path)
        return songs;
    for (const std::string& name : platform::ListDirectoryOrNothing(*Path)) {
        // Lower case serves the comparison only, so "SONG.MP3" is accepted and the path keeps its
        // spelling.
        if (platform::AsciiLower(name).ends_with(".mp3"))
            songs.push_back(*Path / name);
    }
    return songs;
}

std::optional<fs::path> TFolder::File(std::string_view name) const
{
    return Path ? platform::FindFile(*Path, name) : std::nullopt;
}

} // namespace tunavo
