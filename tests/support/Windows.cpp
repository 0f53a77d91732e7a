/*
 * Finds controls by object name, reads them and operates them with simulated input. A modal window
 * keeps its opener waiting in an event loop, so TMessageReader and UseModal both use a short timer
 * that fires inside that loop. The reader deals with message boxes in the background, while
 * UseModal hands one window to the test.
 */
#include "tests/support/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

// Stands outside the namespace because GoogleTest finds it by argument-dependent lookup, and
// QString is a global type.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace support {

TMessageReader::TMessageReader()
{
    Timer.callOnTimeout([this] { Answer(); });
    Timer.start(2);
}

TMessageReader::~TMessageReader()
{
    // Whatever Take has not fetched by now counts as unexpected.
    EXPECT_THAT(Seen, testing::IsEmpty()) << "message dialogs that the test did not expect";
}

std::vector<std::string> TMessageReader::Take()
{
    return std::exchange(Seen, {});
}

void TMessageReader::Answer()
{
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    // Plain text keeps Qt from interpreting markup in a message, such as one that quotes a file
    // name.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    Seen.push_back((box->windowTitle() + ": " + box->text()).toStdString());
    // Ok wins if the box has it. A box without it must offer the button in AnswerToQuestions.
    QAbstractButton* const ok = box->button(QMessageBox::Ok);
    (ok ? ok : box->button(AnswerToQuestions))->click();
}

QString TextOf(const QObject& window, const char* name)
{
    // Reading the property works for labels, edits and buttons alike, without a cast.
    return Find(window, name).property("text").toString();
}

std::vector<std::string> Entries(const QListWidget& list)
{
    std::vector<std::string> entries;
    for (int row = 0; row < list.count(); ++row)
        entries.push_back(list.item(row)->text().toStdString());
    return entries;
}

std::vector<std::string> ClippedControls(const QWidget& window)
{
    std::vector<std::string> names;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden controls take no room on the screen, and unnamed ones could not be reported.
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        // Other controls get an empty caption of width 0, so just their position is checked.
        const bool hasCaption
            = qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
        const QString caption = hasCaption ? control->property("text").toString() : QString();
        // The flag leaves the "&" of a shortcut out of the width, as it is not drawn.
        const int textWidth = control->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
        if (textWidth > control->width()
            || !control->parentWidget()->rect().contains(control->geometry()))
            names.push_back(control->objectName().toStdString());
    }
    return names;
}

void Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A failed ASSERT returns from this function alone; the caller carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 60'000));
    QApplication::processEvents();
}

void Click(const QObject& window, const char* name)
{
    QWidget& control = Find(window, name);
    EXPECT_TRUE(control.isEnabled()) << name;
    // Near the left edge, since a check box takes no click beyond its caption.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(8, control.height() / 2));
}

void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers)
{
    // A row outside the viewport could not be hit by the click.
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(list.item(row)).center());
}

// The control's window must have been shown, since the events go to its native window handle.
void QueueClick(const QWidget& control)
{
    const QPoint centre = control.rect().center();
    // Queued events wait for the event loop, whereas QTest::mouseClick would deliver them at once.
    const auto queue = [&](QEvent::Type type, Qt::MouseButtons held) {
        QWindowSystemInterface::handleMouseEvent(
            control.window()->windowHandle(), control.mapTo(control.window(), centre),
            control.mapToGlobal(centre), held, Qt::LeftButton, type);
    };
    queue(QEvent::MouseButtonPress, Qt::LeftButton);
    queue(QEvent::MouseButtonRelease, Qt::NoButton);
}

bool UseModal(const std::function<void()>& open, const std::function<void(QWidget&)>& use)
{
    // Lets calls nest: a window that was already modal is not taken for the new one.
    const QWidget* const before = QApplication::activeModalWidget();
    std::optional<bool> closedByUse;
    QTimer watch;
    watch.callOnTimeout([&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal || modal == before)
            return;
        // Stopped before `use`, which may run event loops of its own in which the timer would fire
        // again.
        watch.stop();
        Show(*modal);
        use(*modal);
        // Noted before the close below, which would hide who closed the window.
        closedByUse = !modal->isVisible();
        modal->close();
    });
    watch.start(2);
    // Has to block until the window closes, since the timer is serviced in the meantime and ends
    // with this function.
    open();
    EXPECT_TRUE(closedByUse.has_value()) << "no modal window appeared";
    return closedByUse.value_or(false);
}

} // namespace support
