/*
 * Starts a virtual screen and a window manager for programs under test, then acts on them through
 * xdotool. The constructor's order matters: the window manager needs the DISPLAY that the server
 * reports. Input goes to whatever has the focus, so call AwaitWindow before the keys and clicks.
 */
#include "tests/support/Desktop.h"

#include "tests/support/Sandbox.h"

namespace support {

TDesktop::TDesktop()
    : Server("Xvfb",
             {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"})
{
    // With -displayfd the server picks a free display number and writes it to its output once it
    // is ready, say "99", which becomes ":99".
    Await([&] { return Server.canReadLine(); }, "the X server");
    qputenv("DISPLAY", ':' + Server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");

    // It runs its start-up command once it manages the screen.
    WindowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo ready"});
    Await([&] { return WindowManager->readAllStandardOutput().contains("ready"); },
          "the window manager");
}

void TDesktop::AwaitWindow(const QString& caption) const
{
    Await(
        [&] {
            return OutputOf("xdotool", {"getwindowfocus", "getwindowname"}) == caption;
        },
        "the window " + caption.toStdString());
}

void TDesktop::Press(const QString& keys) const
{
    OutputOf("xdotool", {"key", keys});
}

void TDesktop::Type(const QString& text) const
{
    OutputOf("xdotool", {"type", text});
}

void TDesktop::Click(QPoint place) const
{
    // "%1" is the window that getwindowfocus found, so the place counts from that window's corner.
    OutputOf("xdotool",
             {"getwindowfocus", "mousemove", "--window", "%1", QString::number(place.x()),
              QString::number(place.y())});
    // Without a window argument xdotool sends the button as real input at the pointer.
    OutputOf("xdotool", {"mousedown", "1", "mouseup", "1"});
}

} // namespace support
