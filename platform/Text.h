#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

// Stored text (tags, indexes) is Windows-1252, the "ANSI" code page, or UTF-8 where that falls
// short. Names on disk are UTF-8 as a rule, but may be any bytes.
namespace platform {

bool IsAscii(std::string_view bytes);
bool IsUtf8(std::string_view bytes);

// Every byte has a meaning in Windows-1252, so this loses nothing.
QString FromAnsi(std::string_view bytes);

// Stored text or a name on disk, for display: UTF-8 where it is valid, else Windows-1252.
QString DecodeText(std::string_view bytes);

// A whole path for display; each of its names may have an encoding of its own.
QString DecodePath(const std::filesystem::path& path);

// Windows-1252 where that holds the whole text, else UTF-8.
std::string EncodeText(const QString& text);

// A name on disk as stored text. One that is not UTF-8 keeps its bytes.
std::string EncodeName(std::string_view nameOnDisk);

// At most so many bytes from the start of a stored text, and never part of a UTF-8 character.
std::string_view CutText(std::string_view bytes, std::size_t most);

// These change the 26 plain letters and no other byte.
char AsciiUpper(char character);
std::string AsciiUpper(std::string text);
std::string AsciiLower(std::string text);

// True for a text of nothing but blanks and control characters.
bool IsBlank(std::string_view bytes);

} // namespace platform
