/*
 * Fills the table of macros that templates may use, once, while the program's static objects are
 * being built. Each function below handles one macro type: its small lambda fixes what the rows
 * have in common and passes each row through Define, which makes a complete TMacro for the
 * registry. File and system rows bring the procedure that yields their value, composites bring a
 * template made of other macros, and the special rows are documentation only. InitMacrosAndGenres
 * runs the functions in a fixed order, and its result becomes the constant Macros.
 */
#include "audioinfo/MacroTable.h"

#include "audioinfo/MacroValues.h"

namespace audioinfo {
namespace {

// Used for the file macros and also for the composites, which are built from file macros and so
// are listed with them.
constexpr const char* FileGroup = "Mpeg audio file";

// What macros of every type have.
struct TRow {
    // An item may use either this or Name, since IndexOf accepts both and ignores case. A new row
    // therefore needs two words that no other row uses.
    const char* Abbrev;
    const char* Name;
    // Applies when an item names no alignment, or gives 0 as its width: %T% comes out 30 wide,
    // %T,L,10% only 10.
    int Width;
    // L for text and R for figures, so that numbers line up by their last digit in a column.
    char Align;
    const char* Description;
};

// Makes a full macro from a row. Whatever the caller leaves out becomes an empty procedure
// (std::monostate) or an empty definition. The type and the procedure must agree, which the
// lambdas below ensure by fixing the type and accepting just one procedure signature.
TMacro Define(const TRow& row, TMacroType type, const char* group, TValueProc proc = {},
              const char* definition = "")
{
    // The values are matched to TMacro's fields by position, so they must keep the order of its
    // declaration; several neighbours are strings, and swapping those would still compile. 'N'
    // leaves the case of the value unchanged unless the item asks otherwise.
    return {row.Abbrev,      row.Name, row.Width, row.Align, 'N',
            row.Description, group,    type,      proc,      definition};
}

void AddFileMacros(TMacroDefinitions& macros)
{
    // Taking a TFileProc makes a procedure of another signature fail to compile here, instead of
    // ending up under the wrong macro type.
    const auto add = [&](const TRow& row, TFileProc proc) {
        macros.Add(Define(row, TMacroType::File, FileGroup, proc));
    };
    add({"FN", "FileName", 40, 'L', "Mpeg audio file name"}, GetFileName);
    add({"FNS", "FileNameShort", 40, 'L', "Mpeg audio file name short (8+3)"}, GetFileNameShort);
    add({"FP", "FilePath", 40, 'L', "MPEG audio file path (without file name)"}, GetFilePath);
    add({"VL", "VolumeLabel", 11, 'L', "Volume label"}, GetVolumeLabel);
    add({"T", "Title", 30, 'L', "Title"}, GetTitle);
    add({"ET", "ExtractedTitle", 30, 'L', "Title extracted from file name"}, GetExtractedTitle);
    add({"GT", "GuessedTitle", 30, 'L', "Title guessed from TAG or from file name"},
        GetGuessedTitle);
    add({"FD", "FileDate", 10, 'L', "Date of last file change"}, GetFileDate);
    // The width is exact: four digits for the year and two for each of the other five parts make
    // 14.
    add({"FDTFS", "FileDateTimeForSort", 14, 'L',
         "File Date time formated for sorting (yyyymmddhhmmss)."},
        GetFileDateTimeForSort);
    add({"FT", "FileTime", 11, 'L', "Time of last file change"}, GetFileTime);
    add({"A", "Artist", 30, 'L', "Artist"}, GetArtist);
    add({"EA", "ExtractedArtist", 30, 'L', "Artist extracted from file name"}, GetExtractedArtist);
    add({"GA", "GuessedArtist", 30, 'L', "Artist guessed from TAG or from file name"},
        GetGuessedArtist);
    add({"ALB", "Album", 35, 'L', "Album"}, GetAlbum);
    add({"Y", "Year", 4, 'L', "Year"}, GetYear);
    add({"CMNT", "Comment", 30, 'L', "Comment"}, GetComment);
    add({"G", "Genre", 25, 'L', "Genre description"}, GetGenre);
    add({"GNR", "GenreNr", 3, 'R', "Genre code"}, GetGenreNr);
    add({"TR", "Track", 3, 'R', "Album track number"}, GetTrack);
    add({"D", "Duration", 8, 'R', "Duration (seconds)"}, GetDuration);
    // The grouped form is wider than the plain one by the separators it may need: 8 digits such as
    // 12,345,678 take two more places, hence 10.
    add({"DC", "DurationComma", 10, 'R', "Duration, thousands comma delimited (seconds)"},
        GetDurationComma);
    add({"DM", "DurationMinutes", 7, 'R', "Duration (minutes)"}, GetDurationMinutes);
    add({"DMC", "DurationMinutesComma", 9, 'R', "Duration, thousands comma delimited (minutes)"},
        GetDurationMinutesComma);
    add({"DF", "DurationForm", 8, 'R', "Duration (formated as MM:SS)"}, GetDurationForm);
    add({"L", "Length", 12, 'R', "File length in bytes"}, GetLength);
    // Twelve digits need three separators, hence 15 against the 12 of Length.
    add({"LC", "LengthComma", 15, 'R', "File length in bytes, thousands comma delimited"},
        GetLengthComma);
    add({"LK", "LengthKB", 9, 'R', "File length in kilobytes"}, GetLengthKB);
    add({"LKC", "LengthKBComma", 11, 'R', "File length in kilobytes, thousands comma delimited"},
        GetLengthKBComma);
    add({"LM", "LengthMB", 9, 'R', "File length in megabytes (one decimal place)"}, GetLengthMB);
    add({"V", "Version", 3, 'L', "MPEG Audio version."}, GetVersion);
    add({"LY", "Layer", 3, 'L', "MPEG Audio Layer Type (I, II, III or else for unknown)"},
        GetLayer);
    add({"LYN", "LayerNr", 1, 'L', "MPEG Audio Layer Type (1, 2, 3 or else for unknown)"},
        GetLayerNr);
    add({"SR", "SampleRate", 5, 'R', "Sample rate"}, GetSampleRate);
    add({"SRK", "SampleRateKHz", 4, 'R', "Sample rate in kilobytes"}, GetSampleRateKHz);
    // Three places also hold the text VBR, which stands in for a number when the bit rate is
    // variable.
    add({"BR", "BitRate", 3, 'R', "BitRate in kilobytes"}, GetBitRate);
    add({"EP", "ErrorProt", 3, 'L', "Error protection ('Yes'/'No')"}, GetErrorProt);
    add({"EP*", "ErrorProt*", 1, 'L', "Error Protection ('*'/' ')"}, GetErrorProtStar);
    add({"C", "Copyright", 3, 'L', "Copyrighted ('Yes'/'No')"}, GetCopyright);
    add({"C*", "Copyright*", 1, 'L', "Copyrighted ('*'/' ')"}, GetCopyrightStar);
    add({"O", "Original", 3, 'L', "Original ('Yes'/'No')"}, GetOriginal);
    add({"O*", "Original*", 3, 'L', "Original ('*'/' ')"}, GetOriginalStar);
    add({"M", "Mode", 12, 'L', "Channel mode ('Stereo'/'Joint-Stereo'/'Dual-Channel'/'Mono')"},
        GetMode);
    add({"S", "Stereo", 6, 'L', "Stereo mode ('Stereo'/'Mono')"}, GetStereo);
}

// These values depend on no audio file, so their procedures take no argument.
void AddSystemMacros(TMacroDefinitions& macros)
{
    const auto add = [&](const TRow& row, TSystemProc proc) {
        macros.Add(Define(row, TMacroType::System, "System", proc));
    };
    // The width is measured from the text itself, 12 for "Audiolex 1.8", and so follows a change
    // of version. The procedure runs here during static initialisation, so it must not rely on
    // objects that another source file sets up at run time.
    add({"PV", "ProgramVersion", static_cast<int>(GetProgramVersion().size()), 'L',
         "Program version number"},
        GetProgramVersion);
    add({"CD", "CurrentDate", 10, 'R', "Current system date"}, GetCurrentDateStr);
    add({"CT", "CurrentTime", 8, 'R', "Current system time"}, GetCurrentTimeStr);
}

// These only document the engine's built-in words.
void AddSpecialMacros(TMacroDefinitions& macros)
{
    // Without a procedure or a definition: the row holds just the words, the width and the
    // description.
    const auto add
        = [&](const TRow& row) { macros.Add(Define(row, TMacroType::Special, "Special")); };
    add({"NL", "NewLine", 2, 'L', "New line (CRLF)"});
    add({"#", "SoftNewLine", 2, 'L', "Soft Newline, not used in output document"});
    add({"TB", "Tab", 1, 'L', "Tabulator"});
    // Here nnn stands for any decimal character code, so the row describes a whole family of items
    // and not a word to be typed.
    add({"nnn", "nnn", 1, 'L', "Character ASCII code (enter decimal value)"});
    // Both words are empty because a percent sign is written as an item without a name, %%.
    add({"", "", 1, 'L', "Percent sign (%)"});
}

void AddCompositeMacros(TMacroDefinitions& macros)
{
    // The empty braces give std::monostate, as the value comes from expanding the definition. A
    // definition must not lead back to its own macro, directly or through another composite.
    const auto add = [&](const TRow& row, const char* definition) {
        macros.Add(Define(row, TMacroType::Composite, FileGroup, {}, definition));
    };
    // The T alignment switches off the 40 places that each part would otherwise fill, so path and
    // name join without a gap. No separator is written between them because GetFilePath keeps the
    // one at its end. The width of 80 belongs to the joined text.
    add({"FPN", "FilePathName", 80, 'L', "File path and name"}, "%FP,T%%FN,T%");
    // With T the parts keep their natural length, as in "Artist - Title"; without it the artist
    // would be padded to 30 places before the dash.
    add({"GAT", "GuessedArtistTitle", 80, 'L', "Artist and title guessed from TAG or file name"},
        "%GA,T% - %GT,T%");
}

void AddListDataMacros(TMacroDefinitions& macros)
{
    constexpr const char* list = "List data";
    constexpr const char* group = "Group Data";
    constexpr const char* output = "Output document";
    // The group caption is passed with each row, unlike in the other functions, because macros of
    // this one type are listed under three captions.
    const auto add = [&](const TRow& row, const char* caption) {
        macros.Add(Define(row, TMacroType::ListData, caption));
    };
    add({"FPR", "FilePathRelative", 40, 'L',
         "MPEG audio file path relative to output document (without file name)"},
        list);
    add({"N", "No", 6, 'R', "Order No of file in list"}, list);
    add({"FC", "FileCount", 6, 'R', "Total number of files in list"}, list);
    // Six digits need one separator, as in 123,456, hence 7 against the 6 of the plain count.
    add({"FCC", "FileCountComma", 7, 'R',
         "Total number of files in list, thousands comma separated"},
        list);
    add({"GN", "GroupNo", 6, 'R', "Order No of group"}, group);
    add({"GFN", "GroupFileNo", 6, 'R', "Order No of file in group"}, group);
    add({"GFC", "GroupFileCount", 6, 'R', "Total number of files in group"}, group);
    add({"GFCC", "GroupFileCountComma", 7, 'R',
         "Total number of files in group, thousands comma separated"},
        group);
    add({"AC", "ArtistCount", 6, 'R', "Total number of artists in whole list"}, list);
    add({"GC", "GroupCount", 6, 'R', "Total number of groups in whole list"}, list);
    add({"GD", "GroupDuration", 8, 'R', "Total duration in seconds for group"}, group);
    add({"GDC", "GroupDurationComma", 10, 'R',
         "Total duration in seconds for group, thousands comma separated"},
        group);
    add({"GDM", "GroupDurationMinutes", 7, 'R', "Total duration in minutes for group"}, group);
    add({"GDMC", "GroupDurationMinutesComma", 9, 'R',
         "Total duration in minutes for group, thousands comma separated"},
        group);
    add({"GDF", "GroupDurationForm", 8, 'R', "Total duration for group, formated as HH:MM:SS"},
        group);
    add({"GL", "GroupLength", 12, 'R', "Total length in bytes for group"}, group);
    add({"GLC", "GroupLengthComma", 15, 'R',
         "Total length in bytes for group, thousands comma separated"},
        group);
    add({"GLK", "GroupLengthKB", 9, 'R', "Total length in KB for group"}, group);
    add({"GLK", "GroupLengthKBComma", 11, 'R',
         "Total length in KB for group, thousands comma separated"},
        group);
    add({"GLM", "GroupLengthMB", 9, 'R', "Total length in MB for group"}, group);
    add({"DS", "DurationSum", 8, 'R', "Total duration in seconds for whole list"}, list);
    add({"DSC", "DurationSumComma", 10, 'R',
         "Total duration in seconds for whole list,thousands comma separated"},
        list);
    add({"DSM", "DurationSumMinutes", 7, 'R', "Total duration in minutes for whole list"}, list);
    add({"DSMC", "DurationSumMinutesComma", 9, 'R',
         "Total duration in minutes for whole list, thousands comma separated"},
        list);
    add({"DSF", "DurationSumForm", 8, 'R', "Total duration for whole list formated as HH:MM:SS"},
        list);
    add({"LS", "LengthSum", 12, 'R', "Total length in bytes for all files in list"}, list);
    add({"LSC", "LengthSumComma", 15, 'R',
         "Total length in bytes for all files in list, thousands comma separated"},
        list);
    add({"LKS", "LengthKBSum", 9, 'R', "Total length in KB for all files in list"}, list);
    add({"LKSC", "LengthKBSumComma", 11, 'R',
         "Total length in KB for all files in list, thousands comma separated"},
        list);
    add({"LMS", "LengthMBSum", 9, 'R', "Total length in MB for all files in list"}, list);
    add({"OD", "OutputDoc", 40, 'L', "Output document file name"}, output);
    add({"OP", "OutputPath", 40, 'L', "Output document path (without filename)"}, output);
    add({"TN", "TemplateName", 40, 'L', "Template name"}, output);
}

// The order matters: of two macros that share a word, the later one is found.
// The genres need no setting up, being constants.
TMacroDefinitions InitMacrosAndGenres()
{
    // Filled locally and then returned, so that the global can be const and no code can add macros
    // afterwards.
    TMacroDefinitions macros;
    AddFileMacros(macros);
    AddSystemMacros(macros);
    AddSpecialMacros(macros);
    AddCompositeMacros(macros);
    // Being last, these rows win over any earlier macro with the same word; a row added here can
    // thus hide a file or system macro.
    AddListDataMacros(macros);
    return macros;
}

} // namespace

// Initialised at run time. The order between source files is not fixed by the language, so a
// static object elsewhere must not expand templates in its own constructor.
const TMacroDefinitions Macros = InitMacrosAndGenres();

} // namespace audioinfo
