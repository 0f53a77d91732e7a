#pragma once

#include <QApplication>

namespace platform {

// The application object, with the look that the layouts are drawn for.
class TApplication : public QApplication {
public:
    // The title names the program on the task bar and heads the default error box.
    TApplication(int& argc, char** argv, const QString& title);
};

} // namespace platform
