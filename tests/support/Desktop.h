#pragma once

#include "tests/support/Process.h"

#include <QPoint>

#include <optional>

namespace support {

// A private X server with a window manager. Programs started from now on show their windows there.
class TDesktop {
public:
    TDesktop();

    // Waits until the window with that caption has the focus.
    void AwaitWindow(const QString& caption) const;

    // Presses keys such as "alt+e".
    void Press(const QString& keys) const;
    void Type(const QString& text) const;
    // At a place in the window that has the focus.
    void Click(QPoint place) const;

private:
    TProcess Server;
    std::optional<TProcess> WindowManager;
};

// Places in the two main windows.
inline constexpr QPoint QuillonExitButton(295, 100);
inline constexpr QPoint PlayButton(394, 270);
inline constexpr QPoint NextButton(481, 270);
inline constexpr QPoint ContinuaBox(508, 261);

} // namespace support
