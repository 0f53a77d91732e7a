#include "platform/Messages.h"

#include "platform/Text.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

int ShowMessage(QMessageBox::Icon icon, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QWidget* const modal = QApplication::activeModalWidget();
    QMessageBox box(icon, caption, {}, buttons, modal ? modal : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return box.exec();
}

QString MessageOf(const std::exception_ptr& exception)
{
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
    ShowMessage(QMessageBox::Critical, "Error", text);
}

void ShowInformation(const QString& text)
{
    ShowMessage(QMessageBox::Information, "Information", text);
}

bool Confirm(const QString& question)
{
    return ShowMessage(QMessageBox::Warning, "Warning", question,
                       QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void ShowException(const std::exception_ptr& exception)
{
    ShowMessage(QMessageBox::Critical, QApplication::applicationName(), MessageOf(exception));
}

} // namespace platform
