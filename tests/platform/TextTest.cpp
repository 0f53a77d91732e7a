/*
 * Checks the conversion of text to stored bytes and back, and the separators, dates and times that
 * follow the locale. The regional test changes the default QLocale of the whole process, so it
 * sets the system locale again at its end.
 */
#include "platform/Text.h"

#include "platform/Regional.h"
#include "tests/support/Windows.h"

#include <QLocale>
#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Text, IsStoredAsWindows1252WhereThatHoldsItAndElseAsUtf8)
{
    // One character outside Windows-1252 turns the whole text into UTF-8: the é beside 東京 takes
    // two bytes, not the single E9 of "Perché".
    const std::pair<QString, std::string> cases[] = {
        {"Rock", "Rock"},
        {"Perché", "Perch\xE9"},
        {"€ “Œuvre” Ÿ", "\x80 \x93\x8Cuvre\x94 \x9F"},
        {"東京 é", "東京 é"},
        {QString(QChar(0x80)), "\xC2\x80"}, // the byte 0x80 would be the euro sign
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(EncodeText(text), stored);
        EXPECT_EQ(DecodeText(stored), text);
    }
}

TEST(Text, NameThatIsNotUtf8KeepsEveryByte)
{
    std::string name;
    // The run is invalid UTF-8 from 0x80 on, a continuation byte that here follows 0x7F.
    for (int byte = 1; byte < 256; ++byte)
        name += static_cast<char>(byte);
    EXPECT_EQ(EncodeName(name), name);
}

TEST(Regional, FollowsTheLocale)
{
    // The byte A0 is the no-break space of Windows-1252, so separators come back as encoded text.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", ",|.|:|8/4/2000|3:04:05 PM"},  {"it_IT", ".|,|:|04/08/2000|15:04:05"},
        {"fi_FI", "\xA0|,|.|4.8.2000|15.04.05"}, {"fr_FR", "\xA0|,|:|04/08/2000|15:04:05"},
        {"es_ES", ".|,|:|4/8/2000|15:04:05"},
    };
    for (const auto& [locale, expected] : cases) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(ThousandsSeparator() + '|' + DecimalSeparator() + '|' + TimeSeparator() + '|'
                      + FormatShortDate({2000, 8, 4}) + '|' + FormatLongTime({15, 4, 5}),
                  expected);
    }
    QLocale::setDefault(QLocale::system());
}

} // namespace
} // namespace platform
