/*
 * Drives forms, bound handlers and list boxes with synthetic input and running timers, then checks
 * what the user would see. TPlainForm serves as owner, dialog and source of exceptions, and
 * TMessageReader collects the texts of the boxes that open meanwhile. A test that changes the
 * default locale sets the system one again afterwards.
 */
#include "tests/support/Windows.h"

#include "platform/Form.h"
#include "platform/Handlers.h"
#include "platform/ListBox.h"
#include "platform/Timer.h"
#include "tests/support/Sandbox.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWindow>
#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

struct TPlainForm : TForm {
    TPlainForm() { resize(200, 100); }

    void ThrowOnce()
    {
        // Throwing on the first call alone lets later calls count on, so a total of 3 proves that
        // the timer outlived the exception.
        if (++Calls == 1)
            throw std::runtime_error("<b>Perché</b>");
    }

    int Calls = 0;
};

TEST(Handlers, ExceptionEndsInTheErrorBoxAndTheTimerGoesOn)
{
    TMessageReader messages;
    TPlainForm form;
    QTimer timer;
    Bind(&timer, &QTimer::timeout, &form, &TPlainForm::ThrowOnce);
    timer.setInterval(1);
    EnableTimer(timer);

    ASSERT_TRUE(Eventually([&] { return form.Calls >= 3; }));
    EXPECT_THAT(messages.Take(), ElementsAre("Application title: <b>Perché</b>"));

    // Qt fires a timer with interval 0 on each pass of the event loop; here EnableTimer has to
    // leave it stopped, although it was running before.
    timer.setInterval(0);
    EnableTimer(timer);
    EXPECT_FALSE(timer.isActive());
}

TEST(Form, IsFixedCentredAndDeafToEscape)
{
    TPlainForm form;
    // Qt treats "[*]" in a window title as the mark for unsaved changes and removes it. The native
    // title is compared because it shows what is left after that.
    form.SetCaption("Hits [*] [*][*]");
    Show(form);
    QTest::keyClick(&form, Qt::Key_Escape);

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowHandle()->title(), "Hits [*] [*][*]");
    EXPECT_EQ(form.maximumSize(), QSize(200, 100));
    EXPECT_EQ(form.minimumSize(), QSize(200, 100));
    EXPECT_EQ(form.geometry().center(), form.screen()->availableGeometry().center());
}

TEST(Form, IsActivatedOncePerShowing)
{
    TPlainForm owner;
    TPlainForm dialog;
    // The spies are attached before the first Show, so the first activation is counted too.
    const QSignalSpy ownerActivations(&owner, &TForm::Activated);
    const QSignalSpy dialogActivations(&dialog, &TForm::Activated);
    Show(owner);
    // The owner stays on show while the dialog comes and goes twice, so becoming active again adds
    // nothing to its count of 1.
    for (int showing = 0; showing < 2; ++showing) {
        UseModal([&] { dialog.ShowModal(owner); }, [](QWidget&) {});
        Show(owner);
    }
    EXPECT_EQ(ownerActivations.size(), 1);
    EXPECT_EQ(dialogActivations.size(), 2);
}

TEST(Form, AccessKeyActsAtOnceAndADialogEndsADrag)
{
    TMessageReader messages;
    TPlainForm form;
    QPushButton button("&Go", &form);
    QSlider slider(Qt::Horizontal, &form);
    QObject::connect(&button, &QPushButton::clicked, [] { ShowError("Stop"); });
    Show(form);
    // The button stays pressed on the thumb while the box opens, so the slider gets no release of
    // its own and has to be let go by other means.
    QTest::mousePress(&slider, Qt::LeftButton, {}, {5, slider.height() / 2});
    ASSERT_TRUE(slider.isSliderDown());

    QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
    EXPECT_THAT(messages.Take(), ElementsAre("Error: Stop"));
    EXPECT_FALSE(slider.isSliderDown());
}

TEST(ListBox, SortsWithoutRegardToCaseInEveryLocale)
{
    // Plain code order would put "beta" after "Zeta" and "Èra" last; both locales must give the
    // same alphabetical order. SourceOf(0) is 3 because "Alpha" was the fourth string given.
    for (const char* locale : {"C", "it_IT"}) {
        QLocale::setDefault(QLocale(locale));
        TListBox list;
        list.Fill({"beta", "Zeta", "Èra", "Alpha", "Gamma"});
        EXPECT_THAT(Entries(list), ElementsAre("Alpha", "beta", "Èra", "Gamma", "Zeta"));
        EXPECT_EQ(list.SourceOf(0), 3U);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(ListBox, ClickComesFromTheUserOnly)
{
    TListBox list;
    const QSignalSpy clicks(&list, &TListBox::Clicked);
    list.Fill({"a", "b", "c"});
    Show(list);
    list.setCurrentRow(2);
    // The point lies on the first row, so an unchanged row 2 shows that the right button selects
    // nothing.
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(clicks.size(), 0);

    ClickRow(list, 0);
    QTest::keyClick(&list, Qt::Key_Down);
    // Shift moves nothing, so the count stays at 2: one for the click and one for the arrow key.
    QTest::keyClick(&list, Qt::Key_Shift);
    EXPECT_EQ(clicks.size(), 2);

    // Row 1 is already selected by the arrow key, and Ctrl must not toggle it off. This is the
    // third click; the left press and release below make the fourth.
    ClickRow(list, 1, Qt::ControlModifier);
    EXPECT_TRUE(list.item(1)->isSelected());

    // The right button joins in, and is still down when the left one is released.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, {5, 5});
    QMouseEvent release(QEvent::MouseButtonRelease, {5, 5}, {}, Qt::LeftButton, Qt::RightButton,
                        {});
    QApplication::sendEvent(list.viewport(), &release);
    EXPECT_EQ(clicks.size(), 4);
}

} // namespace
} // namespace platform
