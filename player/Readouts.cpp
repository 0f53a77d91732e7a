/*
 * Turns plain numbers into the texts and percentages on display, keeping no state.
 */
#include "player/Readouts.h"

#include <cmath>

namespace tunavo {

QString FormatPlayTime(int seconds)
{
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

int CalcPercent(int max, int position)
{
    return max == 0 ? 0 : static_cast<int>(std::lrint(position * 100.0 / max));
}

QString FormatVolume(int volume)
{
    // The product comes first, since volume / 255 would nearly always be 0: 128 gives 12800 / 255
    // = 50.
    return QString::number(volume * 100 / 255) + '%';
}

} // namespace tunavo
