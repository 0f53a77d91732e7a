#pragma once

#include <QString>

// The figures that the main window shows.
namespace tunavo {

// Minutes, of two digits or more, and seconds: "03:07".
QString FormatPlayTime(int seconds);

// To the nearest whole number, a half to the even one; 0 when the maximum is 0.
int CalcPercent(int max, int position);

// A volume from 0 to 255 as a percentage, rounded down: "50%".
QString FormatVolume(int volume);

} // namespace tunavo
