/*
 * Measures tags by their headers and footers alone, so that a reader can step over them. TagSizeAt
 * looks for a tag that opens at an offset, while SizeWithoutClosingTags takes an ID3v1 tag and
 * then an APE tag off the end. The size helpers give 0 for bytes that are no such tag, which
 * leaves a sum or difference unchanged.
 */
#include "decoder/Tags.h"

#include <algorithm>

namespace mpegdll {
namespace {

constexpr int Id3v1Size = 128;
constexpr int Id3v2HeaderSize = 10;

// An APE tag ends with a footer, and most begin with a header of the same form.
constexpr int ApeRimSize = 32;
constexpr unsigned char ApeHasHeader = 0x80;
constexpr unsigned char ApeIsHeader = 0x20;
enum class TApeRim { Header, Footer };

std::int64_t Id3v2Size(std::string_view header)
{
    if (header.size() < Id3v2HeaderSize || !header.starts_with("ID3"))
        return 0;
    std::int64_t size = 0;
    for (const unsigned char sevenBits : header.substr(6, 4)) {
        if (sevenBits > 0x7F)
            return 0;
        // Each byte holds seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so that tag takes 267
        // bytes with its header.
        size = size << 7 | sevenBits;
    }
    const bool isKnownVersion = header[3] >= 2 && header[3] <= 4;
    return isKnownVersion ? Id3v2HeaderSize + size : 0;
}

std::int64_t ApeSize(std::string_view rim, TApeRim wanted)
{
    if (rim.size() < ApeRimSize || !rim.starts_with("APETAGEX"))
        return 0;
    const char flags = rim[23];
    if ((flags & ApeIsHeader ? TApeRim::Header : TApeRim::Footer) != wanted)
        return 0;
    // The size is stored low byte first, hence the reversed order. It counts the footer but not
    // the header, which is added when the flags announce one.
    const std::int64_t size = BigEndian(std::string{rim[15], rim[14], rim[13], rim[12]});
    return size + (flags & ApeHasHeader ? ApeRimSize : 0);
}

} // namespace

std::int64_t TagSizeAt(TByteWindow& bytes, std::int64_t offset)
{
    const std::string_view start = bytes.At(offset, ApeRimSize);
    // The two kinds open with different letters, so at most one size is not 0.
    const std::int64_t size = std::max(Id3v2Size(start), ApeSize(start, TApeRim::Header));
    const bool fits = bytes.Size() < 0 || offset + size <= bytes.Size();
    return fits ? size : 0;
}

bool IsId3v1TagAt(TByteWindow& bytes, std::int64_t offset)
{
    return bytes.At(offset, 3) == "TAG";
}

std::int64_t SizeWithoutClosingTags(TByteWindow& bytes)
{
    std::int64_t size = bytes.Size();
    // An unknown size is negative and also leaves here unchanged.
    if (size < Id3v1Size + ApeRimSize)
        return size;
    bytes.MoveTo(size - Id3v1Size - ApeRimSize);
    if (IsId3v1TagAt(bytes, size - Id3v1Size))
        size -= Id3v1Size;
    return size - ApeSize(bytes.At(size - ApeRimSize, ApeRimSize), TApeRim::Footer);
}

} // namespace mpegdll
