/*
 * Paints the bar from the rectangles that the style assigns to its parts, and reduces Qt's slider
 * signals to a Track while the user scrolls and one EndScroll afterwards. Scrolling links the two:
 * Track sets it, and EndScroll reports only if it was set.
 */
#include "player/PositionBar.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <utility>

namespace tunavo {
namespace {

// The direction is -1 for left and 1 for right.
void DrawArrow(QPainter& painter, const QRectF& area, int direction)
{
    const QPointF centre = area.center();
    // For direction -1 this is -2, so the tip lies 2 to the left of the centre and the base 2 to
    // the right.
    const qreal reach = 2.0 * direction;
    painter.drawPolygon(QPolygonF({centre + QPointF(reach, 0), centre + QPointF(-reach, -3.5),
                                   centre + QPointF(-reach, 3.5)}));
}

} // namespace

TPositionBar::TPositionBar(QWidget* parent)
    : QScrollBar(parent)
{
    // The painting leaves gaps around its rounded shapes, so Qt has to fill in the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(this, &QScrollBar::sliderPressed, this, &TPositionBar::Track);
    connect(this, &QScrollBar::actionTriggered, this, &TPositionBar::Track);
}

// The thumb stands for a moment, not for a page, so its length does not depend on the song's.
void TPositionBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    option->pageStep = 0;
}

void TPositionBar::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto areaOf = [&](QStyle::SubControl part) -> QRectF {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    };
    // With an empty range the thumb has nowhere to go, and only the groove and arrows are drawn.
    const bool usable = isEnabled() && maximum() > minimum();
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().mid());
    QRectF track = areaOf(QStyle::SC_ScrollBarGroove).adjusted(0, 2, 0, -2);
    painter.drawRoundedRect(track, 2, 2);

    if (usable) {
        const QRectF thumb = areaOf(QStyle::SC_ScrollBarSlider);
        // From here on the track is just the part already passed, which ends under the middle of
        // the thumb.
        track.setRight(thumb.center().x());
        painter.setBrush(accent);
        painter.drawRoundedRect(track, 2, 2);
        painter.setBrush(accent.darker(135));
        painter.drawRoundedRect(thumb, 4, 4);
    }
    DrawArrow(painter, areaOf(QStyle::SC_ScrollBarSubLine), -1);
    DrawArrow(painter, areaOf(QStyle::SC_ScrollBarAddLine), 1);
}

void TPositionBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first because it lets go of the thumb, and EndScroll does nothing while
    // the thumb is down.
    QScrollBar::mouseReleaseEvent(event);
    EndScroll();
}

void TPositionBar::wheelEvent(QWheelEvent* event)
{
    QScrollBar::wheelEvent(event);
    EndScroll();
}

void TPositionBar::Track()
{
    Scrolling = true;
    // During an action the slider position has already moved but the value has not, so value()
    // would be one step behind.
    emit Scrolled(TScrollCode::Track, sliderPosition());
}

void TPositionBar::EndScroll()
{
    // The exchange clears the flag as it reads it, so one scroll cannot end twice. Turning the
    // wheel while the thumb is held ends nothing yet.
    if (!isSliderDown() && std::exchange(Scrolling, false))
        emit Scrolled(TScrollCode::EndScroll, value());
}

} // namespace tunavo
