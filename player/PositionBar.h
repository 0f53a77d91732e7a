#pragma once

#include <QScrollBar>

namespace tunavo {

enum class TScrollCode { Track, EndScroll };

// A scroll bar that is legible at eight pixels high, and tells when the user takes hold of it and
// lets go, be it by the thumb, an arrow, the track or the wheel.
class TPositionBar : public QScrollBar {
    Q_OBJECT

public:
    explicit TPositionBar(QWidget* parent = nullptr);

signals:
    // Never raised by setValue.
    void Scrolled(tunavo::TScrollCode code, int position);

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Track();
    void EndScroll();

    bool Scrolling = false;
};

} // namespace tunavo
