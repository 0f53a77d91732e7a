/*
 * Converts between day counts, calendar dates and packed DOS stamps. Packing goes through the
 * machine's local time; unpacking takes the fields at face value, so its result is local time with
 * no zone attached.
 */
#include "platform/DateTime.h"

#include <cmath>

namespace platform {
namespace {

constexpr int FirstDosYear = 1980;
constexpr int LastDosYear = 2107;

// In UTC only so that no change to or from summer time gets into the arithmetic.
QDateTime Epoch()
{
    return QDate(1899, 12, 30).startOfDay(Qt::UTC);
}

std::int32_t Pack(int year, int month, int day, int hour, int minute, int second)
{
    // Seconds are stored halved: 59 becomes 29 and unpacks as 58. Years from 2044 set the sign
    // bit.
    return (year - FirstDosYear) << 25 | month << 21 | day << 16 | hour << 11 | minute << 5
        | second / 2;
}

} // namespace

QDateTime ToCalendar(TDateTime value)
{
    return Epoch().addSecs(std::llround(value * SecondsPerDay));
}

std::int32_t PackDosDateTime(std::time_t time)
{
    constexpr int yearZero = 1900;
    std::tm local{};
    const bool known = localtime_r(&time, &local) != nullptr;
    // When localtime_r fails there is no year to test, so the sign of the time picks the end of
    // the range.
    if (known ? local.tm_year < FirstDosYear - yearZero : time < 0)
        return Pack(FirstDosYear, 1, 1, 0, 0, 0);
    if (!known || local.tm_year > LastDosYear - yearZero)
        return Pack(LastDosYear, 12, 31, 23, 59, 59);
    return Pack(local.tm_year + yearZero, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec);
}

std::optional<TDateTime> UnpackDosDateTime(std::int32_t packed)
{
    // The mask also drops the sign bits that the shift copies in.
    const auto bits
        = [packed](int first, int count) { return packed >> first & ((1 << count) - 1); };
    const QDate date(FirstDosYear + bits(25, 7), bits(21, 4), bits(16, 5));
    const QTime time(bits(11, 5), bits(5, 6), bits(0, 5) * 2);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return static_cast<double>(Epoch().secsTo(QDateTime(date, time, Qt::UTC))) / SecondsPerDay;
}

} // namespace platform
