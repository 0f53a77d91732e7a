#include "platform/Form.h"

#include <QAbstractSlider>
#include <QCoreApplication>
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

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            button->installEventFilter(this);
    } else if (event->type() == QEvent::WindowBlocked) {
        ReleaseSliders();
    }
    return QDialog::event(event);
}

// An access key acts at once. Qt's own comes 100 ms late, even if a modal window has opened
// meanwhile.
bool TForm::eventFilter(QObject* control, QEvent* event)
{
    auto* const button
        = event->type() == QEvent::Shortcut ? qobject_cast<QAbstractButton*>(control) : nullptr;
    if (!button)
        return QDialog::eventFilter(control, event);
    button->click();
    return true;
}

// A dialog that opens in the middle of a drag swallows the release, and the slider would stay held.
void TForm::ReleaseSliders()
{
    for (QAbstractSlider* slider : findChildren<QAbstractSlider*>()) {
        QMouseEvent release(QEvent::MouseButtonRelease, {}, {}, Qt::LeftButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(slider, &release);
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
    else if (CancelButton)
        CancelButton->click();
}

void ShowAtOnce(QLabel& label, const QString& text)
{
    if (label.text() == text)
        return;
    label.setText(text);
    label.repaint();
}

} // namespace platform
