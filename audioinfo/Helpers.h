#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Positions and field numbers count from 1, and 0 means "not found". A set of characters is a
// string of them. Only the 26 plain letters change case. Counts and widths are bytes, but UTF-8
// text is cut only between its characters.
namespace audioinfo {

inline constexpr char NameSeparator = '-';
inline constexpr std::string_view NumberChars = ".0123456789";
inline constexpr std::string_view WordDelimiters = " !(),./:;<>?";

// The time of day so many seconds after midnight. Throws std::out_of_range beyond one day.
platform::TDateTime SecondsToTime(int seconds);

std::int32_t ReadBE32(std::span<const char, 4> bytes);

// Lets timers, painting and the like run. The user's input waits for the main loop.
void ProcessPendingMessages();

// The label of the volume that holds the path; empty when there is none.
std::string GetVolumeLabel(const std::filesystem::path& path);

// What follows the last separator of a path, as stored text.
std::string NamePart(const std::filesystem::path& path);

int PosFrom(std::string_view text, std::string_view sub, int from);
std::string IfThenStr(bool condition, std::string_view whenTrue, std::string_view whenFalse);
std::string ReplicateChar(char character, int times);
std::string LeftStr(std::string_view text, int count);
bool IsNumber(std::string_view text);

// Cuts at the first NUL and drops the trailing blanks.
std::string TrimTagField(std::string_view text);
std::string TrimLeftSpaces(std::string_view text);
// Both of the above.
std::string TrimField(std::string_view text);

// Empty fields count, but for one at the very end; a lone delimiter holds no field.
int WordCount(std::string_view text, std::string_view delimiters);
std::string ExtractWord(std::string_view text, int fieldNo, std::string_view delimiters);

// Exactly `width` bytes: padded, or cut at the right end.
std::string AlignLeft(std::string_view text, int width, char pad);
std::string AlignRight(std::string_view text, int width, char pad);
std::string AlignCenter(std::string_view text, int width, char pad);

std::string CapitalizeWords(std::string text, std::string_view delimiters);
std::string CapitalizeFirst(std::string text);

} // namespace audioinfo
