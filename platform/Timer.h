#pragma once

#include <QTimer>

namespace platform {

// Starts a timer at its interval, where 0 means off, not "as often as possible".
inline void EnableTimer(QTimer& timer)
{
    if (timer.interval() > 0)
        timer.start();
    else
        timer.stop();
}

} // namespace platform
