#pragma once

#include "audioinfo/MPEGData.h"
#include "platform/DateTime.h"
#include "platform/File.h"

#include <string>
#include <string_view>

namespace audioinfo {

// The information object of one MPEG audio file. It holds no file open between calls.
class TMPEGAudio {
public:
    // Results of ReadFile. The positive ones say why the file could not be opened.
    static constexpr int Success = 0;
    static constexpr int Failure = -1;
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int SharingViolation = 32;

    TMPEGData Data;
    std::int32_t SearchLimit = 0; // above 0: the header search gives up beyond this position
    std::string UnknownArtist = "Unknown Artist";
    std::string UnknownTitle = "Unknown Title";
    bool AutoLoad = true; // SetFileName reads the file
    std::int32_t HeaderPos = 0; // of the first frame
    std::string Template;
    std::string TemplateResult; // Template, expanded after each reset and each completed read

    void SetFileName(std::string value);
    const std::string& GetFileName() const { return Data.FileName; }

    // Reads the file that FileName names, and makes that name a full path. Whatever the file holds,
    // the outcome is a result code, and IsValid is false after any failure. A file of five bytes or
    // fewer is a Success, though not a valid one.
    // Window messages are handled meanwhile; their handlers must leave this object alone.
    int ReadFile();
    void ResetData();

    bool IsValid() const { return IsValidMPEGData(Data); }
    bool HasTag() const;

    // The tag's field or, for a file without a tag, the Unknown text unless that is empty.
    std::string GetArtist() const;
    std::string GetTitle() const;

    std::string GetGenreStr() const;
    std::string GetVersionStr() const;
    std::string GetLayerStr() const;
    std::string GetModeStr() const;
    std::string GetCopyrightStr(std::string_view trueText, std::string_view falseText) const;
    std::string GetOriginalStr(std::string_view trueText, std::string_view falseText) const;
    std::string GetErrorProtStr(std::string_view trueText, std::string_view falseText) const;
    std::string GetShortFileName() const;
    platform::TDateTime GetFileDateTime() const; // 0 without a valid date

    std::string ExpandTemplate(std::string_view text) const;

private:
    int TryToRead(const std::filesystem::path& path);
    int ReadContents(const platform::TInputFile& file);
    std::string TagFieldOr(const std::string& field, const std::string& unknown) const;
};

} // namespace audioinfo
