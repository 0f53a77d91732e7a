#pragma once

#include <QDateTime>

#include <cstdint>
#include <ctime>
#include <optional>

namespace platform {

// Days since 30 December 1899; the fraction is the time of day. It knows no time zone.
using TDateTime = double;

inline constexpr int SecondsPerDay = 24 * 60 * 60;

// The calendar date and the time of day of a value, to the nearest second.
QDateTime ToCalendar(TDateTime value);

// Local time in the packed DOS form (date in the high half), clamped to the years 1980 to 2107.
// Never 0.
std::int32_t PackDosDateTime(std::time_t time);

// Nothing for bits that are no valid date and time.
std::optional<TDateTime> UnpackDosDateTime(std::int32_t packed);

} // namespace platform
