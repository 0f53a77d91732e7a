/*
 * Turns the data of one audio object, or the state of the program and the clock, into the text of
 * a macro. The procedures share no state: each reads what it needs on every call and returns a new
 * string. Figures pass through the small helpers at the top, which round in whole numbers and
 * insert the regional separators. The guessed fields build on the extracted ones, which in turn
 * build on the file name.
 */
#include "audioinfo/MacroValues.h"

#include "audioinfo/Audiolex.h"
#include "audioinfo/Helpers.h"
#include "platform/Regional.h"
#include "platform/Text.h"

namespace audioinfo {
namespace {

constexpr int Kilobyte = 1024;
// Sizes count in powers of 1024, whereas the sample rate below is divided by 1000.
constexpr int Megabyte = 1024 * Kilobyte;

// In whole numbers, so that a half is exactly a half and rounds up.
std::int64_t Rounded(std::int64_t dividend, int divisor)
{
    // Adding half the divisor makes the truncating division round: 1536 by 1024 is 2048 / 1024 =
    // 2, while 1535 gives 2047 / 1024 = 1. This holds for dividends from zero up and even
    // divisors.
    return (dividend + divisor / 2) / divisor;
}

// A quotient in tenths, kept as a whole number until it is printed: 90 by 60 is (900 + 30) / 60 =
// 15, meaning 1.5.
std::int64_t Tenths(std::int64_t dividend, int divisor)
{
    return Rounded(dividend * 10, divisor);
}

std::string Grouped(std::int64_t number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // split at 4 and then at 1, giving 1,234,567. The signed std::ssize matters, since short
    // numbers start at zero or below and must skip the loop. The number must not be negative.
    for (auto position = std::ssize(digits) - 3; position > 0; position -= 3)
        digits.insert(position, platform::ThousandsSeparator());
    return digits;
}

// Only the separator and the last digit; the caller writes the whole part, grouped or not.
std::string Decimal(std::int64_t tenths)
{
    return platform::DecimalSeparator() + std::to_string(tenths % 10);
}

// Always shows one decimal place, so 0 gives 0.0 and 15 gives 1.5, with the region's own decimal
// sign.
std::string FixedPoint(std::int64_t tenths)
{
    return std::to_string(tenths / 10) + Decimal(tenths);
}

QDateTime LastWritten(const TMPEGAudio& audio)
{
    return platform::ToCalendar(audio.GetFileDateTime());
}

std::string OrElse(const std::string& text, const std::string& fallback)
{
    return text.empty() ? fallback : text;
}

} // namespace

std::string GetFileName(const TMPEGAudio& audio)
{
    return NamePart(audio.GetFileName());
}

std::string GetFileNameShort(const TMPEGAudio& audio)
{
    return NamePart(audio.GetShortFileName());
}

std::string GetFilePath(const TMPEGAudio& audio)
{
    // remove_filename keeps the separator at the end, which the FilePathName macro relies on. A
    // bare file name yields an empty path.
    return platform::EncodeName(
        std::filesystem::path(audio.GetFileName()).remove_filename().native());
}

std::string GetVolumeLabel(const TMPEGAudio& audio)
{
    return NamePart(audio.Data.VolumeLabel);
}

std::string GetTitle(const TMPEGAudio& audio)
{
    return audio.GetTitle();
}

std::string GetExtractedTitle(const TMPEGAudio& audio)
{
    const std::string name = GetFileName(audio);
    // The first separator divides the name, so any later one stays part of the title.
    // GetExtractedArtist must split at the same place.
    const auto separator = name.find(NameSeparator);
    const std::string title = separator == name.npos ? "" : TrimField(name.substr(separator + 1));
    // Cuts at the last dot, so "Song 1.2.mp3" keeps "Song 1.2". Without a dot, rfind returns npos
    // and the whole text remains; an empty title stays empty.
    return title.substr(0, title.rfind('.'));
}

std::string GetGuessedTitle(const TMPEGAudio& audio)
{
    // The presence of a tag decides, not its contents: a tag with an empty title gives an empty
    // text, not a guess.
    return audio.HasTag() ? audio.GetTitle() : OrElse(GetExtractedTitle(audio), audio.UnknownTitle);
}

std::string GetFileDate(const TMPEGAudio& audio)
{
    return platform::FormatShortDate(LastWritten(audio).date());
}

std::string GetFileDateTimeForSort(const TMPEGAudio& audio)
{
    // A fixed pattern instead of the regional one, with the largest unit first and zeros filled
    // in, so that comparing texts compares times: 20240305070809 comes before 20240305070810.
    return LastWritten(audio).toString("yyyyMMddHHmmss").toStdString();
}

std::string GetFileTime(const TMPEGAudio& audio)
{
    return platform::FormatLongTime(LastWritten(audio).time());
}

std::string GetArtist(const TMPEGAudio& audio)
{
    return audio.GetArtist();
}

std::string GetExtractedArtist(const TMPEGAudio& audio)
{
    const std::string name = GetFileName(audio);
    const auto separator = name.find(NameSeparator);
    // A name without a separator gives an empty text, which GetGuessedArtist replaces with the
    // Unknown text.
    return separator == name.npos ? "" : TrimField(name.substr(0, separator));
}

std::string GetGuessedArtist(const TMPEGAudio& audio)
{
    return audio.HasTag() ? audio.GetArtist()
                          : OrElse(GetExtractedArtist(audio), audio.UnknownArtist);
}

std::string GetAlbum(const TMPEGAudio& audio)
{
    return audio.Data.Album;
}

std::string GetYear(const TMPEGAudio& audio)
{
    return audio.Data.Year;
}

std::string GetComment(const TMPEGAudio& audio)
{
    return audio.Data.Comment;
}

std::string GetGenre(const TMPEGAudio& audio)
{
    return audio.GetGenreStr();
}

std::string GetGenreNr(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.Genre);
}

std::string GetTrack(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.Track);
}

std::string GetDuration(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.Duration);
}

std::string GetDurationComma(const TMPEGAudio& audio)
{
    return Grouped(audio.Data.Duration);
}

std::string GetDurationMinutes(const TMPEGAudio& audio)
{
    return GetDurationMinutesComma(audio);
}

std::string GetDurationMinutesComma(const TMPEGAudio& audio)
{
    const std::int64_t tenths = Tenths(audio.Data.Duration, 60);
    // Rounds once and then prints both parts from the same figure, so they cannot disagree: 90,090
    // seconds are 15015 tenths, shown as 1,501.5.
    return Grouped(tenths / 10) + Decimal(tenths);
}

std::string GetDurationForm(const TMPEGAudio& audio)
{
    const QTime time = platform::ToCalendar(SecondsToTime(audio.Data.Duration)).time();
    // The seconds are filled to two places and the minutes are not, so 65 seconds read 1:05.
    return std::to_string(time.minute()) + platform::TimeSeparator()
        + AlignRight(std::to_string(time.second()), 2, '0');
}

std::string GetLength(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.FileLength);
}

std::string GetLengthComma(const TMPEGAudio& audio)
{
    return Grouped(audio.Data.FileLength);
}

std::string GetLengthKB(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.FileLength / Kilobyte);
}

std::string GetLengthKBComma(const TMPEGAudio& audio)
{
    return Grouped(Rounded(audio.Data.FileLength, Kilobyte));
}

std::string GetLengthMB(const TMPEGAudio& audio)
{
    // Exactly 1,572,864 bytes are 15 tenths after rounding, shown as 1.5.
    return FixedPoint(Tenths(audio.Data.FileLength, Megabyte));
}

std::string GetVersion(const TMPEGAudio& audio)
{
    return audio.GetVersionStr();
}

std::string GetLayer(const TMPEGAudio& audio)
{
    return audio.GetLayerStr();
}

std::string GetLayerNr(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.Layer);
}

std::string GetSampleRate(const TMPEGAudio& audio)
{
    return std::to_string(audio.Data.SampleRate);
}

std::string GetSampleRateKHz(const TMPEGAudio& audio)
{
    // 44,100 becomes 441 tenths and is shown as 44.1.
    return FixedPoint(Tenths(audio.Data.SampleRate, 1000));
}

std::string GetBitRate(const TMPEGAudio& audio)
{
    // VariableBitRate is a marker in the field and not a rate, so it must be caught before the
    // number is printed.
    return audio.Data.BitRate == VariableBitRate ? "VBR" : std::to_string(audio.Data.BitRate);
}

std::string GetErrorProt(const TMPEGAudio& audio)
{
    return audio.GetErrorProtStr("Yes", "No");
}

std::string GetErrorProtStar(const TMPEGAudio& audio)
{
    // A blank, not an empty text, keeps the column one place wide.
    return audio.GetErrorProtStr("*", " ");
}

std::string GetCopyright(const TMPEGAudio& audio)
{
    return audio.GetCopyrightStr("Yes", "No");
}

std::string GetCopyrightStar(const TMPEGAudio& audio)
{
    return audio.GetCopyrightStr("*", " ");
}

std::string GetOriginal(const TMPEGAudio& audio)
{
    return audio.GetOriginalStr("Yes", "No");
}

std::string GetOriginalStar(const TMPEGAudio& audio)
{
    return audio.GetOriginalStr("*", " ");
}

std::string GetMode(const TMPEGAudio& audio)
{
    return audio.GetModeStr();
}

std::string GetStereo(const TMPEGAudio& audio)
{
    // Everything but a single channel counts as stereo, joint stereo and dual channel included.
    return audio.Data.Mode == SingleChannel ? "Mono" : "Stereo";
}

std::string GetProgramVersion()
{
    // Also called while the macro table is being initialised, where its length becomes the macro's
    // width, so it should depend on nothing but this literal.
    return "Audiolex 1.8";
}

std::string GetCurrentDateStr()
{
    return platform::FormatShortDate(QDate::currentDate());
}

std::string GetCurrentTimeStr()
{
    return platform::FormatLongTime(QTime::currentTime());
}

} // namespace audioinfo
