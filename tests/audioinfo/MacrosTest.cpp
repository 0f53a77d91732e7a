/*
 * Checks how templates with %...% items turn into text, by filling Audio.Data and comparing the
 * expanded string. The fixture starts from a reset record and an en_US locale, so that dates and
 * separators do not depend on the machine's settings. ExpectExpansions compares whole templates,
 * while Values asks for a list of macros at once and gets their results divided by bars. Some
 * tests go to the Macros registry directly and pass the context themselves.
 */
#include "audioinfo/Audiolex.h"
#include "audioinfo/MacroTable.h"
#include "platform/Regional.h"

#include <QLocale>
#include <gmock/gmock.h>

namespace audioinfo {
namespace {

class Templates : public testing::Test {
protected:
    Templates()
    {
        // The default locale holds for the whole process, so the destructor puts the system's back
        // for the tests that follow.
        QLocale::setDefault(QLocale("en_US"));
        Audio.ResetData();
    }
    ~Templates() override { QLocale::setDefault(QLocale::system()); }

    void ExpectExpansions(const std::vector<std::pair<std::string, std::string>>& cases) const
    {
        for (const auto& [text, expected] : cases)
            EXPECT_EQ(Audio.ExpandTemplate(text), expected) << text;
    }

    // The bare values of the macros named, which are separated by blanks.
    std::string Values(const QString& names) const
    {
        // "FN FP" becomes "%FN,T%|%FP,T%"; alignment T adds no padding, so bare values stand
        // between the bars.
        return Audio.ExpandTemplate(('%' + names.split(' ').join(",T%|%") + ",T%").toStdString());
    }

    TMPEGAudio Audio;
};

TEST_F(Templates, ItemsAreAlignedPaddedAndCased)
{
    Audio.Data.Header = "TAG";
    Audio.Data.Title = " Hello";
    Audio.Data.Genre = 7;
    Audio.Data.Album = "the long road (live)-edit, vol.2";
    // In the expanded comment %T% stays as it is: a value is not searched for items again. The
    // lone byte E8 also passes through upper casing unchanged.
    Audio.Data.Comment = "\xE8 %T%";
    const std::string padded = "Hello" + std::string(25, ' ');
    // An item is name, alignment, width, fill and case. In width 8, "Hello" has 3 places to spare:
    // R puts them in front, C puts 1 before and 2 after. A value that is too long loses its end
    // even under R or C, hence "HelHel".
    ExpectExpansions({
        {"%T%", padded},
        {"%t,l,0%", padded},
        {"%T,X,20%", padded},
        {"%T,T,9%", "Hello"},
        {"%Title,L%", "Hello"},
        {"%T,L,-5%", "Hello"},
        {"%T,L,5x%", "Hello"},
        {"%T,R,8,*%", "***Hello"},
        {"%T,C,8%", " Hello  "},
        {"%T,R,3%%T,C,3%", "HelHel"},
        {"% T , r , 8 %", "   Hello"},
        {"%T,L,7,x,U,more%", "HELLOxx"},
        {"%T,T,,,l%", "hello"},
        {"%GNR%", "  7"},
        {"%GNR,R,3,0%", "007"},
        {"%ALB,T,,,C%", "The Long Road (Live)-edit, Vol.2"},
        {"%ALB,L,8,,F%", "The long"},
        {"%CMNT,T,,,U%", "\xE8 %T%"},
    });
}

TEST_F(Templates, Utf8IsCutBetweenCharacters)
{
    // A width counts bytes, and one 音 takes three. In 30 bytes there is room for x and nine of
    // them, 1 + 27 = 28, and two blanks fill the rest.
    Audio.Data.FileName = "x音音音音音音音音音音音音-b.mp3";
    // E0 B0 B0 alone would pass for one UTF-8 character, but the E8 at the end makes the text
    // invalid as UTF-8, so it is cut at six bytes without regard to characters.
    Audio.Data.Album = "Citt\xE0\xB0\xB0\xE8";
    ExpectExpansions({
        {"%EA%", "x音音音音音音音音音  "},
        {"%EA,L,7,*%", "x音音"},
        {"%EA,R,6,*%", "**x音"},
        {"%EA,C,6,*%", "*x音*"},
        {"%ALB,L,6%", "Citt\xE0\xB0"},
    });
}

TEST_F(Templates, BuiltInWordsAndFaultyItems)
{
    // A number stands for the character with that code, modulo 256: 321 - 256 = 65 gives A. Codes
    // that come to 0, a bare dot and a number that is too large give character 1. An unknown name
    // leaves its item as written, format included.
    ExpectExpansions({
        {"", ""},
        {"100%% sure", "100% sure"},
        {"%,R,5%", "%"},
        {"%65%%321%%065%", "AAA"},
        {"%0%%256%%1.5%%.%%99999999999%", "\1\1\1\1\1"},
        {"%65,R,3,.%", "..A"},
        {"%nl%%#%%Tb%%NewLine%%SoftNewLine%%tab%", "\r\n\t\r\n\t"},
        {"abc%T", "abc<<<ERROR!!! No end of item definition!>>>"},
        {"%xyz,R,10,,U%", "%xyz,R,10,,U%"},
        {"%N%", "%N%"},
        {"%nnn%", "NNNis NoExec Item!"},
    });
    // Without a context %T% has nothing to take its value from and stays as text, while %PV% needs
    // none.
    EXPECT_EQ(Macros.Expand("%T% %PV%", nullptr, nullptr), "%T% Audiolex 1.8");
    EXPECT_EQ(Macros.Expand("%n%", nullptr, this), "N association error!!! ");
}

TEST_F(Templates, ListDataMacroGetsTheContextAndItsOwnDefaults)
{
    const TListProc proc
        = [](TListContext context) { return *static_cast<const std::string*>(context); };
    TMacroDefinitions macros;
    // The item %x% names no format, so the definition's applies: " ab " is trimmed, raised to AB
    // and set to the right in 5 places.
    macros.Add({"X", "Extra", 5, 'R', 'U', "", "", TMacroType::ListData, proc, ""});
    const std::string context = " ab ";
    EXPECT_EQ(macros.Expand("%x%", nullptr, &context), "   AB");
}

TEST_F(Templates, RegistryFindsTheLaterOfTwoMacros)
{
    // With 86 macros the last index is 85, so GetItem(86) must throw.
    EXPECT_EQ(Macros.Count(), 86);
    EXPECT_EQ(Macros.IndexOf("glk"), 71);
    EXPECT_EQ(Macros.IndexOf("GroupLengthKB"), 70);
    EXPECT_EQ(Macros.IndexOf("FileName"), 0);
    EXPECT_EQ(Macros.IndexOf("nothing"), -1);
    EXPECT_THROW(Macros.GetItem(86), std::out_of_range);
}

TEST_F(Templates, FileMacrosGiveTheSongsValues)
{
    // The values go in by position, so this list must follow the order of the fields in TMPEGData.
    Audio.Data
        = {"TAG",      "Title", "",      "Album", "1999", "Note", 125,
           7,          65535,   4718592, 2,       3,      22050,  VariableBitRate,
           3,          true,    false,   true,    false,  208,    "/no/where/a\\b: Perché.mp3",
           0x290469C7, 0,       "DISC"};

    EXPECT_EQ(Values("FN FP VL FPN"),
              "a\\b: Perch\xE9.mp3|/no/where/|DISC|/no/where/a\\b: Perch\xE9.mp3");
    EXPECT_EQ(Values("FNS"), "Error converting long filename to short.");
    // 0x290469C7 is a packed DOS time: the high word 2904 gives 1980 + 20, month 8, day 4, and the
    // low word 69C7 gives 13:14 and 7 * 2 seconds.
    EXPECT_EQ(Values("FD FT FDTFS"), "8/4/2000|1:14:14 PM|20000804131414");
    EXPECT_EQ(Values("T A GT GA ALB Y CMNT G GNR TR"),
              "Title||Title||Album|1999|Note|Dance Hall|125|7");
    // 65535 s are 1092.25 minutes, shown as 1,092.3. DF leaves out the 18 whole hours and shows
    // 12:15.
    EXPECT_EQ(Values("D DC DM DMC DF"), "65535|65,535|1,092.3|1,092.3|12:15");
    EXPECT_EQ(Values("L LC LK LKC LM"), "4718592|4,718,592|4608|4,608|4.5");
    EXPECT_EQ(Values("V LY LYN SR SRK BR M S"), "2.0|III|3|22050|22.1|VBR|Single-Channel|Mono");
    EXPECT_EQ(Values("EP EP* C C* O O*"), "Yes|*|Yes|*|No|");

    QLocale::setDefault(QLocale("it_IT"));
    // 1536 bytes are 1.5 KB: LK cuts this to 1, LKC rounds it to 2.
    Audio.Data.FileLength = 1536;
    Audio.Data.Copyright = false;
    Audio.Data.FileName = "/dev/null";
    EXPECT_EQ(Values("DMC LK LKC LM EP EP* C C* FNS"), "1.092,3|1|2|0,0|Yes|*|No||null");
}

TEST_F(Templates, ResetRecordGivesTheStandIns)
{
    Audio.Data.Duration = 3725;
    EXPECT_EQ(Values("T A ALB Y G GNR V LY BR S DF"),
              "Unknown Title|Unknown Artist|[notag]||Unknown|255|Unknown|Unknown|0|Stereo|2:05");
    EXPECT_EQ(Values("FD FT FDTFS"), "12/30/1899|12:00:00 AM|18991230000000");
}

TEST_F(Templates, ArtistAndTitleAreGuessedFromAnUntaggedFilesName)
{
    // The split is at the first hyphen of the bare file name, so "A-ha - Take" gives A and "ha -
    // Take", and a hyphen in a directory's name does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"/a-b/Song.mp3", "||Unknown Artist - Unknown Title"},
        {"A-ha - Take.mp3", "A|ha - Take|A - ha - Take"},
        {"Dr. X - Mr. Y .mp3", "Dr. X|Mr. Y|Dr. X - Mr. Y"},
        {"Artist - Title", "Artist|Title|Artist - Title"},
        {"Artist -.mp3", "Artist||Artist - Unknown Title"},
    };
    for (const auto& [name, expected] : cases) {
        Audio.Data.FileName = name;
        EXPECT_EQ(Values("EA ET GAT"), expected);
    }
}

TEST_F(Templates, SystemMacrosFollowTheClock)
{
    // The date is taken before and after, since midnight may fall between the two.
    const std::string dayBefore = platform::FormatShortDate(QDate::currentDate());
    const std::string day = Values("CD");
    EXPECT_THAT(day, testing::AnyOf(dayBefore, platform::FormatShortDate(QDate::currentDate())));
    EXPECT_THAT(Values("CT"), testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2} [AP]M"));
}

} // namespace
} // namespace audioinfo
