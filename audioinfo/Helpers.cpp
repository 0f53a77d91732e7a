/*
 * Small text, number and time helpers for reading tags and expanding macros. Many build on one
 * another: extracting a word first counts the words, and the alignments cut with LeftStr and then
 * fill with ReplicateChar. Negative counts and widths are taken as 0, whereas SecondsToTime throws
 * when its argument is out of range.
 */
#include "audioinfo/Helpers.h"

#include "platform/Text.h"
#include "platform/Volumes.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace audioinfo {
namespace {

constexpr auto npos = std::string_view::npos;

int Surplus(std::string_view text, int width)
{
    return width > std::ssize(text) ? width - static_cast<int>(text.size()) : 0;
}

} // namespace

platform::TDateTime SecondsToTime(int seconds)
{
    // The result is a fraction of a day, so noon, 43200 seconds, gives 0.5, and a full day is
    // already out of range.
    if (seconds < 0 || seconds >= platform::SecondsPerDay)
        throw std::out_of_range("Invalid argument to time encode");
    return static_cast<double>(seconds) / platform::SecondsPerDay;
}

std::int32_t ReadBE32(std::span<const char, 4> bytes)
{
    return qFromBigEndian<std::int32_t>(bytes.data());
}

void ProcessPendingMessages()
{
    // Handlers run inside this call, so what they change is changed by the time it returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string GetVolumeLabel(const std::filesystem::path& path)
{
    return platform::VolumeLabel(path);
}

std::string NamePart(const std::filesystem::path& path)
{
    return platform::EncodeName(path.filename().native());
}

int PosFrom(std::string_view text, std::string_view sub, int from)
{
    // A start below 1 counts as 1. An empty text to look for is never found, though find would
    // match it. Looking for "b" in "abcb" from 3 starts at index 2, finds index 3 and returns 4.
    const auto index = sub.empty() ? npos : text.find(sub, std::max(from, 1) - 1);
    return index == npos ? 0 : static_cast<int>(index) + 1;
}

std::string IfThenStr(bool condition, std::string_view whenTrue, std::string_view whenFalse)
{
    return std::string(condition ? whenTrue : whenFalse);
}

std::string ReplicateChar(char character, int times)
{
    return std::string(std::max(times, 0), character);
}

std::string LeftStr(std::string_view text, int count)
{
    return std::string(platform::CutText(text, std::max(count, 0)));
}

bool IsNumber(std::string_view text)
{
    // Only the characters are checked, so "1.2.3" and "." pass too; a caller that converts the
    // text must still expect failure.
    return !text.empty() && text.find_first_not_of(NumberChars) == npos;
}

std::string TrimTagField(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    // For blanks alone the search gives npos, and adding 1 wraps that to 0, which leaves an empty
    // text.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimLeftSpaces(std::string_view text)
{
    // For blanks alone npos is cut down to the size, since substr throws for a start beyond the
    // end.
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string TrimField(std::string_view text)
{
    return TrimLeftSpaces(TrimTagField(text));
}

int WordCount(std::string_view text, std::string_view delimiters)
{
    const auto isDelimiter
        = [delimiters](char character) { return delimiters.find(character) != npos; };
    if (text.empty() || (text.size() == 1 && isDelimiter(text.front())))
        return 0;
    // The last character is not counted, so a closing delimiter adds no field: "a,b," has 2 fields
    // and "a,,b" has 3.
    return 1 + static_cast<int>(std::count_if(text.begin(), text.end() - 1, isDelimiter));
}

std::string ExtractWord(std::string_view text, int fieldNo, std::string_view delimiters)
{
    if (fieldNo < 1 || fieldNo > WordCount(text, delimiters))
        return {};
    // The check against WordCount ensures that there is a delimiter to find in each round.
    for (int field = 1; field < fieldNo; ++field)
        text.remove_prefix(text.find_first_of(delimiters) + 1);
    return std::string(text.substr(0, text.find_first_of(delimiters)));
}

std::string AlignLeft(std::string_view text, int width, char pad)
{
    const std::string kept = LeftStr(text, width);
    // Measured on the kept text, which can be shorter than the width when the cut would split a
    // character: two 2-byte characters at width 3 leave one, and one pad follows.
    return kept + ReplicateChar(pad, Surplus(kept, width));
}

std::string AlignRight(std::string_view text, int width, char pad)
{
    const std::string kept = LeftStr(text, width);
    return ReplicateChar(pad, Surplus(kept, width)) + kept;
}

std::string AlignCenter(std::string_view text, int width, char pad)
{
    const std::string kept = LeftStr(text, width);
    // The smaller half goes in front and AlignLeft adds the rest: "ab" at width 5 gets 1 pad
    // before and 2 after.
    return AlignLeft(ReplicateChar(pad, Surplus(kept, width) / 2) + kept, width, pad);
}

std::string CapitalizeWords(std::string text, std::string_view delimiters)
{
    bool startsWord = true;
    for (char& character : text) {
        // Tested before the letter changes, so that a set holding small letters still matches.
        const bool isDelimiter = delimiters.find(character) != npos;
        if (startsWord)
            character = platform::AsciiUpper(character);
        startsWord = isDelimiter;
    }
    return text;
}

std::string CapitalizeFirst(std::string text)
{
    // With no delimiters, no later character starts a word.
    return CapitalizeWords(std::move(text), {});
}

} // namespace audioinfo
