#include "platform/Application.h"

#include <QFont>
#include <QPalette>

namespace platform {
namespace {

QPalette LegiblePalette(QPalette palette)
{
    // Navy links and green times cannot be read on a dark theme.
    if (palette.window().color().lightnessF() < 0.5F)
        palette = QPalette(QColor(0xEF, 0xEF, 0xEF));
    // A disabled list may still have something to say.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x85, 0x85, 0x85));
    return palette;
}

} // namespace

TApplication::TApplication(int& argc, char** argv, const QString& title)
    : QApplication(argc, argv)
{
    // Not the display name, which Qt would append to every caption.
    setApplicationName(title);

    // The layouts count in pixels, so they need one style and one font.
    setAttribute(Qt::AA_Use96Dpi);
    setStyle("Fusion");
    QFont dialogFont("Liberation Sans");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    setPalette(LegiblePalette(palette()));
}

} // namespace platform
