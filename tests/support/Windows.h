#pragma once

#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest show a QString.
void PrintTo(const QString& text, std::ostream* out);

// A user's eyes and hands.
namespace support {

// Reads and answers every message dialog that appears while it lives. A dialog that the test never
// looks at fails the test.
class TMessageReader {
public:
    TMessageReader();
    ~TMessageReader();

    // The dialogs since the last call, each as "caption: text".
    std::vector<std::string> Take();

    QMessageBox::StandardButton AnswerToQuestions = QMessageBox::Yes;

private:
    void Answer();

    QTimer Timer;
    std::vector<std::string> Seen;
};

template <typename Control = QWidget>
Control& Find(const QObject& window, const char* name)
{
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::logic_error(std::string("There is no control named ") + name);
}

QString TextOf(const QObject& window, const char* name);
std::vector<std::string> Entries(const QListWidget& list);

// The names of those controls whose text is wider than they are, or that stick out of their parent.
std::vector<std::string> ClippedControls(const QWidget& window);

void Show(QWidget& window);
void Click(const QObject& window, const char* name);
void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {});

// Leaves a click in the queue of user input, as the window system would.
void QueueClick(const QWidget& control);

// Runs `open`, which shows a modal window, and `use` on that window. Returns whether `use` closed
// the window; if not, it is closed as by its close box.
bool UseModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use);

} // namespace support
