#pragma once

#include <string>

// The value procedures of the macros. Each yields stored text (platform/Text.h), with numbers,
// dates and times in the user's regional form. None fails.
namespace audioinfo {

class TMPEGAudio;

// "Extracted" is taken from a file name of the form "Artist - Title.mp3". "Guessed" is the tag's
// field or, without a tag, the extracted one, or else the Unknown text. "Comma" groups thousands.
std::string GetFileName(const TMPEGAudio& audio);
std::string GetFileNameShort(const TMPEGAudio& audio);
std::string GetFilePath(const TMPEGAudio& audio);
std::string GetVolumeLabel(const TMPEGAudio& audio);
std::string GetTitle(const TMPEGAudio& audio);
std::string GetExtractedTitle(const TMPEGAudio& audio);
std::string GetGuessedTitle(const TMPEGAudio& audio);
std::string GetFileDate(const TMPEGAudio& audio);
std::string GetFileDateTimeForSort(const TMPEGAudio& audio);
std::string GetFileTime(const TMPEGAudio& audio);
std::string GetArtist(const TMPEGAudio& audio);
std::string GetExtractedArtist(const TMPEGAudio& audio);
std::string GetGuessedArtist(const TMPEGAudio& audio);
std::string GetAlbum(const TMPEGAudio& audio);
std::string GetYear(const TMPEGAudio& audio);
std::string GetComment(const TMPEGAudio& audio);
std::string GetGenre(const TMPEGAudio& audio);
std::string GetGenreNr(const TMPEGAudio& audio);
std::string GetTrack(const TMPEGAudio& audio);
std::string GetDuration(const TMPEGAudio& audio);
std::string GetDurationComma(const TMPEGAudio& audio);
std::string GetDurationMinutes(const TMPEGAudio& audio);
std::string GetDurationMinutesComma(const TMPEGAudio& audio);
std::string GetDurationForm(const TMPEGAudio& audio);
std::string GetLength(const TMPEGAudio& audio);
std::string GetLengthComma(const TMPEGAudio& audio);
std::string GetLengthKB(const TMPEGAudio& audio);
std::string GetLengthKBComma(const TMPEGAudio& audio);
std::string GetLengthMB(const TMPEGAudio& audio);
std::string GetVersion(const TMPEGAudio& audio);
std::string GetLayer(const TMPEGAudio& audio);
std::string GetLayerNr(const TMPEGAudio& audio);
std::string GetSampleRate(const TMPEGAudio& audio);
std::string GetSampleRateKHz(const TMPEGAudio& audio);
std::string GetBitRate(const TMPEGAudio& audio);
std::string GetErrorProt(const TMPEGAudio& audio);
std::string GetErrorProtStar(const TMPEGAudio& audio);
std::string GetCopyright(const TMPEGAudio& audio);
std::string GetCopyrightStar(const TMPEGAudio& audio);
std::string GetOriginal(const TMPEGAudio& audio);
std::string GetOriginalStar(const TMPEGAudio& audio);
std::string GetMode(const TMPEGAudio& audio);
std::string GetStereo(const TMPEGAudio& audio);

std::string GetProgramVersion();
std::string GetCurrentDateStr();
std::string GetCurrentTimeStr();

} // namespace audioinfo
