/*
 * Converts between QString and the byte strings used for stored text and for names on disk. Both
 * directions rest on one table of special characters: AnsiCharacter reads it by position and
 * AnsiCode searches it. Decoding tests for UTF-8 first and falls back to Windows-1252, while
 * encoding tries Windows-1252 first and falls back to UTF-8 for the whole text. The remaining
 * helpers work on bytes and change or compare ASCII only.
 */
#include "platform/Text.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Windows-1252 is Latin-1 but for these 32 codes. The five unassigned ones stand for themselves.
constexpr unsigned FirstSpecialCode = 0x80;
constexpr std::u16string_view SpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F"
                                                  u"\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A character's position is its code less 0x80, so a lost or added one would shift those after it.
static_assert(SpecialCharacters.size() == 32);

char16_t AnsiCharacter(unsigned char code)
{
    // Codes below 0x80 wrap round to huge indexes and so fail the range test, as 0xA0 does with
    // index 32. Both stand for themselves.
    const unsigned index = code - FirstSpecialCode;
    return index < SpecialCharacters.size() ? SpecialCharacters[index] : code;
}

std::optional<char> AnsiCode(char16_t character)
{
    // The cast drops the high byte, so the comparison rejects what does not fit: U+20AC becomes
    // 0xAC, which is another character. The search then finds it at index 0, giving 0x80.
    if (AnsiCharacter(static_cast<unsigned char>(character)) == character)
        return static_cast<char>(character);
    if (const auto index = SpecialCharacters.find(character); index != SpecialCharacters.npos)
        return static_cast<char>(FirstSpecialCode + index);
    return std::nullopt;
}

} // namespace

bool IsAscii(std::string_view bytes)
{
    // The parameter is unsigned because a signed char above 0x7F would be negative and pass the
    // test.
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

bool IsUtf8(std::string_view bytes)
{
    return QByteArrayView(bytes).isValidUtf8();
}

QString FromAnsi(std::string_view bytes)
{
    QString text(std::ssize(bytes), Qt::Uninitialized);
    std::ranges::transform(bytes, text.begin(), AnsiCharacter);
    return text;
}

QString DecodeText(std::string_view bytes)
{
    return IsUtf8(bytes) ? QString::fromUtf8(QByteArrayView(bytes)) : FromAnsi(bytes);
}

QString DecodePath(const std::filesystem::path& path)
{
    // Names are decoded one by one, so that a single name in Windows-1252 does not spoil the UTF-8
    // ones around it.
    QStringList names;
    for (const QByteArray& name : QByteArray::fromStdString(path.native()).split('/'))
        names.push_back(DecodeText(name.toStdString()));
    return names.join('/');
}

std::string EncodeText(const QString& text)
{
    std::string bytes;
    for (const QChar character : text) {
        const auto code = AnsiCode(character.unicode());
        // One character without a code turns the whole text into UTF-8, since a mixture could not
        // be decoded.
        if (!code)
            return text.toStdString();
        bytes += *code;
    }
    return bytes;
}

std::string EncodeName(std::string_view nameOnDisk)
{
    return EncodeText(DecodeText(nameOnDisk));
}

std::string_view CutText(std::string_view bytes, std::size_t most)
{
    if (most < bytes.size() && IsUtf8(bytes)) {
        // Valid UTF-8 never starts with a continuation byte, so this stops at 0 at the latest.
        // Cutting 61 C3 A9 at 2 finds A9, steps back to 1 and keeps only 61.
        while ((bytes[most] & 0xC0) == 0x80) // a byte that continues a character
            --most;
    }
    return bytes.substr(0, most);
}

char AsciiUpper(char character)
{
    const bool isLower = character >= 'a' && character <= 'z';
    return isLower ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string AsciiUpper(std::string text)
{
    for (char& character : text)
        character = AsciiUpper(character);
    return text;
}

std::string AsciiLower(std::string text)
{
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return text;
}

bool IsBlank(std::string_view bytes)
{
    // True for an empty text as well. Unsigned again, or accented letters would count as blanks.
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace platform
