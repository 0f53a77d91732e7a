#include "platform/Regional.h"

#include "platform/Text.h"

#include <QLocale>
#include <QRegularExpression>

namespace platform {
namespace {

// Several locales use the narrow no-break space, which Windows-1252 lacks.
std::string Encode(QString text)
{
    return EncodeText(text.replace(QChar(0x202F), QChar::Nbsp));
}

} // namespace

std::string ThousandsSeparator()
{
    return Encode(QLocale().groupSeparator());
}

std::string DecimalSeparator()
{
    return Encode(QLocale().decimalPoint());
}

std::string TimeSeparator()
{
    const QRegularExpression beforeSeconds("m([^\\w'])s");
    const auto match = beforeSeconds.match(QLocale().timeFormat(QLocale::LongFormat));
    return match.hasMatch() ? Encode(match.captured(1)) : ":";
}

std::string FormatShortDate(QDate date)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression("y+"), "yyyy");
    return Encode(QLocale().toString(date, format));
}

std::string FormatLongTime(QTime time)
{
    // Qt's long form names the time zone: a "t" outside quotes, perhaps in brackets.
    const QRegularExpression timeZone(R"(\s*[(\[]?t+[)\]]?(?=(?:[^']*'[^']*')*[^']*$))");
    const QString format = QLocale().timeFormat(QLocale::LongFormat).remove(timeZone);
    return Encode(QLocale().toString(time, format).trimmed());
}

} // namespace platform
