#pragma once

#include <QString>

#include <exception>

// Modal message dialogs. Their text is always plain text.
namespace platform {

void ShowError(const QString& text);
void ShowInformation(const QString& text);

// A warning with Yes and No; true only for Yes.
bool Confirm(const QString& question);

// The default error box: the exception's message under the application's title.
void ShowException(const std::exception_ptr& exception);

} // namespace platform
