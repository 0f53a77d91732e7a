#include "platform/Application.h"

#include <QFont>
#include <QPalette>

namespace platform {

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

    // Navy links and green times cannot be read on a dark theme.
    if (palette().window().color().lightnessF() < 0.5F)
        setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
}

} // namespace platform
