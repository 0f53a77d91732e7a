/*
 * Pins down how the text and time helpers treat their edge cases: blanks, NULs, empty fields,
 * positions outside the text and the limits of a day.
 */
#include "audioinfo/Helpers.h"

#include <gmock/gmock.h>

// What templates can reach is tested through them, in MacrosTest.cpp.
namespace audioinfo {
namespace {

using namespace std::string_literals;

TEST(Helpers, TrimmingTakesOnlyBlanksAndWhatFollowsANul)
{
    // The tag variant keeps leading blanks and drops all from the NUL on; TrimField clears both
    // ends, but of spaces and not of tabs.
    EXPECT_EQ(TrimTagField("  Abc \0x  "s), "  Abc");
    EXPECT_EQ(TrimField("  \tAbc\t  "), "\tAbc\t");
    EXPECT_EQ(TrimField("   "), "");
    EXPECT_EQ(TrimLeftSpaces("  "), "");
}

TEST(Helpers, FieldsMayBeEmptyButForTheLast)
{
    // Longer than 255, so a length held in one byte would show up as a wrong field.
    const std::string longField(300, 'x');
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {",", {}},
        {"a", {"a"}},
        {"a,", {"a"}},
        {",a", {"", "a"}},
        {",,", {"", ""}},
        {"a,;b", {"a", "", "b"}},
        {longField + ",b", {longField, "b"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> fields;
        // Fields are numbered from 1. A separator at the very end opens no further field, so "a,"
        // has one and ",," has two.
        for (int field = 1; field <= WordCount(text, ",;"); ++field)
            fields.push_back(ExtractWord(text, field, ",;"));
        EXPECT_EQ(fields, expected) << text;
        // No case has more than three fields, so 0 and 4 are out of range for all of them.
        EXPECT_EQ(ExtractWord(text, 0, ",;") + ExtractWord(text, 4, ",;"), "");
    }
}

TEST(Helpers, OutOfRangeArgumentsGiveNothing)
{
    // Positions count from 1, and 0 means not found. A start before the text searches from its
    // beginning.
    EXPECT_EQ(PosFrom("a%b%c", "%", 3), 4);
    EXPECT_EQ(PosFrom("a%b%c", "%", -7), 2);
    EXPECT_EQ(PosFrom("a%b%c", "%", 9), 0);
    EXPECT_EQ(PosFrom("a%b%c", "", 1), 0);
    for (const auto align : {AlignLeft, AlignRight, AlignCenter})
        EXPECT_EQ(align("Hello", -3, '*') + align("Hello", 0, '*'), "");
}

TEST(Helpers, SecondsToTimeTakesOneDay)
{
    // 86399 is the day's last second; 86400 must throw and not wrap round to midnight.
    EXPECT_EQ(platform::ToCalendar(SecondsToTime(86399)).time(), QTime(23, 59, 59));
    for (const int seconds : {-1, 86400})
        EXPECT_THAT([=] { SecondsToTime(seconds); },
                    testing::ThrowsMessage<std::out_of_range>("Invalid argument to time encode"));
}

} // namespace
} // namespace audioinfo
