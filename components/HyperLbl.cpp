/*
 * Turns mouse events into two flags, inside and pressed, and colours the label from them. The
 * handlers for a move, press or release first pass the position to FollowMouse, so the inside flag
 * is right before MouseDown or MouseUp uses it. FSavedColour holds the normal colour while the
 * mouse is inside.
 */
#include "components/HyperLbl.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace components {

THyperLabel::THyperLabel(QWidget* owner)
    : QLabel(owner)
{
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    SetColour(FSavedColour);
}

void THyperLabel::enterEvent(QEnterEvent*)
{
    CMMouseEnter();
}

void THyperLabel::leaveEvent(QEvent*)
{
    CMMouseLeave();
}

void THyperLabel::mouseMoveEvent(QMouseEvent* event)
{
    FollowMouse(*event);
}

void THyperLabel::mousePressEvent(QMouseEvent* event)
{
    FollowMouse(*event);
    MouseDown();
}

void THyperLabel::mouseReleaseEvent(QMouseEvent* event)
{
    FollowMouse(*event);
    MouseUp();
}

// While a button is held, Qt sends no enter and leave events.
void THyperLabel::FollowMouse(const QMouseEvent& event)
{
    if (rect().contains(event.pos()))
        CMMouseEnter();
    else
        CMMouseLeave();
}

void THyperLabel::CMMouseEnter()
{
    // FollowMouse calls this on repeated moves. A second pass would save HyperColour as the normal
    // colour.
    if (FMouseInside)
        return;
    FSavedColour = palette().color(foregroundRole());
    // Dragging out with the button down and back in shows PressedColour again.
    SetColour(FPressed ? PressedColour : HyperColour);
    FMouseInside = true;
}

void THyperLabel::CMMouseLeave()
{
    if (!FMouseInside)
        return;
    SetColour(FSavedColour);
    FMouseInside = false;
}

void THyperLabel::MouseDown()
{
    SetColour(PressedColour);
    FPressed = true;
}

void THyperLabel::MouseUp()
{
    SetColour(FMouseInside ? HyperColour : FSavedColour);
    FPressed = false;
    // A press that is dragged off the label and released there opens nothing.
    if (FMouseInside && !URL.isEmpty())
        QDesktopServices::openUrl(QUrl(URL));
}

void THyperLabel::SetColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(foregroundRole(), colour);
    setPalette(colours);
}

} // namespace components
