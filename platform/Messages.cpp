/*
 * Shows modal boxes in front of the program's own window and waits for the answer. The public
 * functions choose sign, caption and buttons and share ShowMessage; ShowException first turns the
 * exception into text.
 */
#include "platform/Messages.h"

#include "platform/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

// Not the active window: there is none while the user is in another program.
QWidget* FrontWindow()
{
    if (QWidget* const modal = QApplication::activeModalWidget())
        return modal;
    // With no modal window open, a visible main window serves; failing that, the box has no
    // parent.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

int ShowMessage(const QString& sign, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::NoIcon, caption, {}, buttons, FrontWindow());
    // The format is set before the text, or Qt could take text that looks like HTML for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIconPixmap(QIcon(":/pictures/sign-" + sign + ".png").pixmap(32));
    for (QAbstractButton* button : box.buttons())
        button->setIcon({});
    return box.exec();
}

QString MessageOf(const std::exception_ptr& exception)
{
    // Rethrowing gives access to the type behind the pointer, which must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return DecodeText(error.what());
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void ShowError(const QString& text)
{
    ShowMessage("error", "Error", text);
}

void ShowInformation(const QString& text)
{
    ShowMessage("information", "Information", text);
}

bool Confirm(const QString& question)
{
    // Esc counts as No, the one button here with the No role.
    return ShowMessage("warning", "Warning", question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void ShowException(const std::exception_ptr& exception)
{
    ShowMessage("error", QApplication::applicationName(), MessageOf(exception));
}

} // namespace platform
