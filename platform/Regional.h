#pragma once

#include <QDate>
#include <QTime>

#include <string>

// The user's regional conventions, as stored text. They follow Qt's default locale, so
// QLocale::setDefault chooses others.
namespace platform {

std::string ThousandsSeparator();
std::string DecimalSeparator();
std::string TimeSeparator();

std::string FormatShortDate(QDate date);
std::string FormatLongTime(QTime time);

} // namespace platform
