#pragma once

#include <QSlider>

namespace tunavo {

// A horizontal slider with ticks below it and a highlighted band that is independent of the thumb.
class TVolumeSlider : public QSlider {
    Q_OBJECT

public:
    using QSlider::QSlider;

    // The band runs from the minimum to this value.
    int SelEnd() const { return BandEnd; }
    void SetSelEnd(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the style puts the thumb's centre for that value.
    qreal PlaceOf(int value) const;

    int BandEnd = 0;
};

} // namespace tunavo
