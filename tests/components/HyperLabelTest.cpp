/*
 * Sends mouse events straight to a THyperLabel and checks its colour after each one and the
 * addresses it opens. TDesktop takes the place of the browser: while the fixture lives, https
 * addresses go to its Open, which collects them. After returns the new colour at once, so a test
 * reads as a chain of mouse moves.
 */
#include "components/HyperLbl.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <gmock/gmock.h>

namespace components {
namespace {

constexpr QPoint Inside(5, 5);
constexpr QPoint Outside(500, 5);

class TDesktop : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void Open(const QUrl& url) { Opened.push_back(url); }

    std::vector<QUrl> Opened;
};

class HyperLabel : public testing::Test {
protected:
    HyperLabel()
    {
        Link.resize(100, 20);
        // Characters that mean something to a shell must reach the desktop unchanged.
        Link.URL = "https://example.org/$(a);b";
        // The handler is registered for the whole process and called by name, which needs
        // Q_INVOKABLE. The destructor takes it away while Desktop still exists.
        QDesktopServices::setUrlHandler("https", &Desktop, "Open");
    }
    ~HyperLabel() override { QDesktopServices::unsetUrlHandler("https"); }

    // Sends the event and gives the colour that the label then has.
    QColor After(QEvent::Type type, QPoint position = Inside)
    {
        QEnterEvent enter(position, position, position);
        QMouseEvent mouse(type, position, position, Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(&Link,
                                type == QEvent::Enter ? static_cast<QEvent*>(&enter) : &mouse);
        return Link.palette().color(QPalette::WindowText);
    }

    THyperLabel Link;
    TDesktop Desktop;
};

TEST_F(HyperLabel, OpensOnlyOnAReleaseOverIt)
{
    const QColor navy(0, 0, 128);
    EXPECT_EQ(After(QEvent::Enter), Qt::blue);
    EXPECT_EQ(After(QEvent::MouseButtonPress), Qt::red);
    EXPECT_EQ(After(QEvent::MouseMove, Outside), navy);
    EXPECT_EQ(After(QEvent::MouseButtonRelease, Outside), navy);
    EXPECT_THAT(Desktop.Opened, testing::IsEmpty());

    EXPECT_EQ(After(QEvent::MouseButtonPress), Qt::red);
    EXPECT_EQ(After(QEvent::MouseMove, Outside), navy);
    // Back over the label with the button still down it turns red again, and the release then
    // opens the address.
    EXPECT_EQ(After(QEvent::MouseMove), Qt::red);
    EXPECT_EQ(After(QEvent::MouseButtonRelease), Qt::blue);
    EXPECT_EQ(After(QEvent::Leave), navy);
    EXPECT_THAT(Desktop.Opened, testing::ElementsAre(QUrl(Link.URL)));
}

TEST_F(HyperLabel, GetsItsOwnRestingColourBack)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::green);
    Link.setPalette(palette);
    EXPECT_EQ(After(QEvent::Enter), Qt::blue);
    // A second Enter must not take the blue for the resting colour, or Leave would bring back
    // blue.
    EXPECT_EQ(After(QEvent::Enter), Qt::blue);
    EXPECT_EQ(After(QEvent::Leave), Qt::green);
}

} // namespace
} // namespace components

#include "HyperLabelTest.moc"
