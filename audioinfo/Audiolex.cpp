/*
 * Loads the details of one MPEG audio file into a data record and gives them out as text. Setting
 * the name can start a read, which resets the record, opens the file, describes it, searches for a
 * confirmed frame and then looks for a tag in the last 128 bytes. The search and the tag work on a
 * copy, so after a failure the record keeps its reset texts beside the file's own details.
 */
#include "audioinfo/Audiolex.h"

#include "audioinfo/FrameSearch.h"
#include "audioinfo/Genres.h"
#include "audioinfo/Helpers.h"
#include "audioinfo/MacroTable.h"

#include <QScopeGuard>

#include <limits>

namespace fs = std::filesystem;

namespace audioinfo {
namespace {

constexpr int TagFieldLength = 30;
constexpr int VolumeLabelLength = 20;
constexpr std::string_view TagLetters = "TAG";
constexpr int OpenAttempts = 3;
// Lengths and positions are kept in 32-bit fields, so TryToRead refuses a longer file.
constexpr std::int64_t LongestFile = std::numeric_limits<std::int32_t>::max();

// Folds errno values into the positive result codes; an error that is not listed counts as
// AccessDenied.
int OpenResult(int error)
{
    switch (error) {
    case ENOENT:
        return TMPEGAudio::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return TMPEGAudio::PathNotFound;
    case EMFILE:
    case ENFILE:
        return TMPEGAudio::TooManyOpenFiles;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return TMPEGAudio::SharingViolation;
    default:
        return TMPEGAudio::AccessDenied;
    }
}

// Needs all 128 bytes of the tag. The comment covers bytes 97 to 126, so byte 126 is read both as
// its last character and as the track; a NUL earlier in the comment keeps the track number out of
// the text.
void DecodeTag(std::string_view tag, TMPEGData& data)
{
    data.Header = TagLetters;
    data.Title = TrimTagField(tag.substr(3, TagFieldLength));
    data.Artist = TrimTagField(tag.substr(33, TagFieldLength));
    data.Album = TrimTagField(tag.substr(63, TagFieldLength));
    data.Year = tag.substr(93, 4);
    data.Comment = TrimTagField(tag.substr(97, TagFieldLength));
    data.Track = tag[126];
    data.Genre = tag[127];
}

void ReadTag(const platform::TInputFile& file, TMPEGData& data)
{
    std::array<char, 128> buffer;
    // A file this short keeps the title that ResetData gave it.
    if (file.Size() <= std::ssize(buffer))
        return;
    const auto bytes = file.ReadAt(file.Size() - std::ssize(buffer), buffer);
    const std::string_view tag(bytes.data(), bytes.size());
    // The size test covers a read that came back short. Without a tag the title becomes the file's
    // name, cut to 30 bytes, while Header stays as reset, so HasTag is false.
    if (tag.size() == buffer.size() && tag.starts_with(TagLetters))
        DecodeTag(tag, data);
    else
        data.Title = LeftStr(NamePart(data.FileName), TagFieldLength);
}

void DescribeFile(const platform::TInputFile& file, TMPEGData& data)
{
    data.FileDateTime = platform::PackDosDateTime(file.LastWriteTime());
    data.FileAttr = platform::FileAttributes(data.FileName).value_or(0);
    data.VolumeLabel = LeftStr(GetVolumeLabel(data.FileName), VolumeLabelLength);
    data.FileLength = static_cast<std::int32_t>(file.Size());
}

} // namespace

void TMPEGAudio::SetFileName(std::string value)
{
    Data.FileName = std::move(value);
    if (AutoLoad)
        ReadFile();
}

int TMPEGAudio::ReadFile()
{
    // Resolved before the reset, which clears FileName with the rest of the record.
    const fs::path path = platform::FullPath(Data.FileName);
    ResetData();
    Data.FileName = path;

    int result = TooManyOpenFiles;
    // Only a shortage of file handles leads to another attempt; any other result ends the loop at
    // once.
    for (int attempt = 0; attempt < OpenAttempts && result == TooManyOpenFiles; ++attempt)
        result = TryToRead(path);
    return result;
}

int TMPEGAudio::TryToRead(const fs::path& path)
{
    if (!platform::IsFile(path)) {
        Data.Title = LeftStr("[not found: " + NamePart(path) + "]", TagFieldLength);
        return Failure;
    }

    HeaderPos = 0;
    std::optional<platform::TInputFile> file;
    // Only a failure to open is translated here; ReadContents deals with failures to read.
    try {
        file.emplace(path);
    } catch (const std::system_error& error) {
        return OpenResult(error.code().value());
    }
    if (file->Size() <= 5)
        return Success;
    return file->Size() <= LongestFile ? ReadContents(*file) : Failure;
}

int TMPEGAudio::ReadContents(const platform::TInputFile& file)
{
    // Has to precede the search, whose copy of the record must hold a length and a date: a header
    // decoded without them is judged invalid.
    DescribeFile(file, Data);

    // The record is replaced only by a complete one, so a failed read never looks valid.
    std::optional<TMPEGData> song;
    TFrameSearch search(file, Data, SearchLimit);
    // Runs on each way out, the failing one included, and is declared after the search so that the
    // search still exists then. The limit matters when no header was found: the search then
    // reports the file's size plus one, which for the longest file no longer fits in 32 bits.
    const auto notePosition = qScopeGuard(
        [&] { HeaderPos = static_cast<std::int32_t>(std::min(search.HeaderPos(), LongestFile)); });
    try {
        song = search.Run();
        if (song)
            ReadTag(file, *song);
    } catch (const std::runtime_error&) {
        // This also drops a song already found when reading its tag fails, since the copy into
        // Data comes later.
        return Failure;
    }
    if (song)
        Data = *song;
    // Needed even without a song, because DescribeFile has changed the record since the reset.
    TemplateResult = ExpandTemplate(Template);
    return song ? Success : Failure;
}

void TMPEGAudio::ResetData()
{
    Data = {};
    // HasTag compares this with the tag's letters, so it must be some other text.
    Data.Header = "BAD";
    Data.Title = Data.Artist = Data.Album = Data.Comment = "[notag]";
    Data.Year = "    ";
    Data.Genre = NoGenre;
    TemplateResult = ExpandTemplate(Template);
}

bool TMPEGAudio::HasTag() const
{
    return Data.Header == TagLetters;
}

std::string TMPEGAudio::TagFieldOr(const std::string& field, const std::string& unknown) const
{
    // With an empty fallback the field is shown even without a tag, be it a placeholder or the
    // file's name.
    return LeftStr(HasTag() || unknown.empty() ? field : unknown, TagFieldLength);
}

std::string TMPEGAudio::GetArtist() const
{
    return TagFieldOr(Data.Artist, UnknownArtist);
}

std::string TMPEGAudio::GetTitle() const
{
    return TagFieldOr(Data.Title, UnknownTitle);
}

std::string TMPEGAudio::GetGenreStr() const
{
    // The number comes straight from the tag's last byte and can lie beyond the table, as 255 does
    // for no genre.
    return std::string(Data.Genre < GenreNames.size() ? GenreNames[Data.Genre] : "Unknown");
}

std::string TMPEGAudio::GetVersionStr() const
{
    // The decoder stores 0 to 3 here, but Data is public: a larger value put there would make at()
    // throw std::out_of_range.
    return std::string(VersionNames.at(Data.Version));
}

std::string TMPEGAudio::GetLayerStr() const
{
    return std::string(LayerNames.at(Data.Layer));
}

std::string TMPEGAudio::GetModeStr() const
{
    return std::string(ModeNames.at(Data.Mode));
}

std::string TMPEGAudio::GetCopyrightStr(std::string_view trueText, std::string_view falseText) const
{
    return IfThenStr(Data.Copyright, trueText, falseText);
}

std::string TMPEGAudio::GetOriginalStr(std::string_view trueText, std::string_view falseText) const
{
    return IfThenStr(Data.Original, trueText, falseText);
}

std::string TMPEGAudio::GetErrorProtStr(std::string_view trueText, std::string_view falseText) const
{
    return IfThenStr(Data.ErrorProt, trueText, falseText);
}

std::string TMPEGAudio::GetShortFileName() const
{
    return platform::ShortPath(Data.FileName).value_or("Error converting long filename to short.");
}

platform::TDateTime TMPEGAudio::GetFileDateTime() const
{
    return platform::UnpackDosDateTime(Data.FileDateTime).value_or(0);
}

std::string TMPEGAudio::ExpandTemplate(std::string_view text) const
{
    // With no list context, items that need list data stay as they were written.
    return Macros.Expand(text, this, nullptr);
}

} // namespace audioinfo
