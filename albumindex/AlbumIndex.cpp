/*
 * Converts album records to and from fixed 260-byte blocks and moves whole lists of them between
 * memory and a file. Reading hands back the records decoded so far together with the exception
 * that stopped it. Writing encodes the list into a replacement file and commits once at the end.
 * The title travels as an ordinary record whose count serves as a flag.
 */
#include "albumindex/AlbumIndex.h"

#include "platform/Text.h"

#include <QtEndian>

#include <stdexcept>

namespace albumindex {
namespace {

constexpr std::size_t NameOffset = 1;
constexpr std::size_t CountOffset = NameOffset + MaxNameLength;
constexpr std::int32_t HasTitle = 1;

std::array<char, RecordSize> Encode(const TAlbumRecord& record)
{
    std::array<char, RecordSize> bytes{};
    // The copy takes at most 255 bytes and returns how many, so the length fits in one byte and a
    // longer name is cut.
    bytes[0] = static_cast<char>(record.Name.copy(&bytes[NameOffset], MaxNameLength));
    qToLittleEndian(record.CDCount, &bytes[CountOffset]);
    return bytes;
}

TAlbumRecord Decode(std::span<const char, RecordSize> bytes)
{
    // Without the cast a length above 127 would turn negative where char is signed.
    return {std::string(&bytes[NameOffset], static_cast<unsigned char>(bytes[0])),
            qFromLittleEndian<std::int32_t>(&bytes[CountOffset])};
}

void ReadRecords(const platform::TInputFile& file, std::vector<TAlbumRecord>& records)
{
    std::array<char, 64 * RecordSize> buffer;
    std::span<char> unread;
    std::int64_t position = 0;
    do {
        // The buffer holds 64 whole records, so a full read is used up exactly and the next begins
        // on a record boundary.
        if (unread.empty())
            unread = file.ReadAt(position, buffer);
        if (unread.size() < RecordSize)
            throw std::runtime_error("Read beyond end of file");
        records.push_back(Decode(unread.first<RecordSize>()));
        unread = unread.subspan(RecordSize);
        position += RecordSize;
    } while (position < file.Size());
}

} // namespace

TAlbumRecord MakeTitleRecord(std::string title)
{
    return platform::IsBlank(title) ? TAlbumRecord{} : TAlbumRecord{std::move(title), HasTitle};
}

std::optional<std::string> TitleOf(const TAlbumRecord& titleRecord)
{
    return titleRecord.CDCount == HasTitle ? std::optional(titleRecord.Name) : std::nullopt;
}

TIndexContents ReadIndex(const std::filesystem::path& path)
{
    TIndexContents contents;
    try {
        // Records is filled in place, so those decoded before a failure survive it.
        ReadRecords(platform::TInputFile(path), contents.Records);
    } catch (const std::runtime_error&) {
        contents.Failure = std::current_exception();
    }
    return contents;
}

void WriteIndex(platform::TReplacementFile& file, std::span<const TAlbumRecord> records)
{
    for (const TAlbumRecord& record : records)
        file.Write(Encode(record));
    // An exception from a write leaves before this point, so a partial list is not committed.
    file.Commit();
}

void WriteIndex(const std::filesystem::path& path, std::span<const TAlbumRecord> records)
{
    platform::TReplacementFile file(path);
    WriteIndex(file, records);
}

} // namespace albumindex
