/*
 * Paints ticks, groove, band and thumb, all placed by PlaceOf so that they line up. Input stays
 * with QSlider, so PlaceOf reckons with the style's handle length and not with the width of the
 * thumb drawn here.
 */
#include "player/VolumeSlider.h"

#include <QPainter>
#include <QStyle>

#include <utility>

namespace tunavo {
namespace {

// In pixels from the top, the groove runs from 5 to 11, the thumb from 2 to 14 and the ticks from
// 17 to 20.
constexpr qreal GrooveCentre = 8;
constexpr qreal GrooveHeight = 6;
constexpr QSizeF ThumbSize(9, 12);
constexpr qreal TickTop = 17;
constexpr qreal TickLength = 3;

QRectF Groove(qreal left, qreal right)
{
    return {left, GrooveCentre - GrooveHeight / 2, right - left, GrooveHeight};
}

} // namespace

void TVolumeSlider::SetSelEnd(int value)
{
    if (std::exchange(BandEnd, value) != value)
        update();
}

qreal TVolumeSlider::PlaceOf(int value) const
{
    const int handle = style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this);
    // The centre stays half a handle away from either end. With a handle of 10, a width of 265 and
    // a range of 0 to 255, the value 0 lies at 5 and 255 at 260.
    return handle / 2.0
        + static_cast<qreal>(value - minimum()) * (width() - handle) / (maximum() - minimum());
}

void TVolumeSlider::paintEvent(QPaintEvent*)
{
    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(palette().dark().color());
    // An interval of 0 means no ticks, and would never move the loop forward.
    for (int tick = minimum(); tickInterval() > 0 && tick <= maximum(); tick += tickInterval())
        painter.drawLine(QLineF(PlaceOf(tick), TickTop, PlaceOf(tick), TickTop + TickLength));

    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().mid());
    painter.drawRoundedRect(Groove(PlaceOf(minimum()), PlaceOf(maximum())), 2, 2);
    painter.setBrush(accent);
    painter.drawRoundedRect(Groove(PlaceOf(minimum()), PlaceOf(BandEnd)), 2, 2);

    QRectF thumb({}, ThumbSize);
    // The slider position follows a drag even when the value is not updated until release.
    thumb.moveCenter({PlaceOf(sliderPosition()), GrooveCentre});
    painter.setBrush(accent.darker(135));
    painter.drawRoundedRect(thumb, 3, 3);
}

} // namespace tunavo
