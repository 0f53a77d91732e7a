#include "platform/Form.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace platform {

TForm::TForm(TKind kind)
{
    Qt::WindowFlags flags = kind == TKind::MainWindow ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind != TKind::DialogWithoutCloseBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void TForm::SetCaption(QString caption)
{
    // Qt would put the program's name in place of an empty caption, and swallow a single "[*]".
    setWindowTitle(caption.isEmpty() ? " " : caption.replace("[*]", "[*][*]"));
}

void TForm::ShowModal(QWidget& owner)
{
    // A parent keeps the window on top of it; it is only lent, or it would own the window too.
    setParent(&owner, windowFlags());
    exec();
    setParent(nullptr, windowFlags());
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        const QWidget* const anchor = parentWidget() ? parentWidget() : this;
        setFixedSize(size());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        anchor->screen()->availableGeometry()));
        // Not tied to the focus, which a window manager may never hand over.
        QMetaObject::invokeMethod(this, &TForm::Activated, Qt::QueuedConnection);
    }
    QDialog::setVisible(visible);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
    else if (CancelButton)
        CancelButton->click();
}

} // namespace platform
