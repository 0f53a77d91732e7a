#pragma once

#include <QColor>
#include <QLabel>

namespace components {

// A label that acts as a link: it changes colour under the mouse and while pressed, and hands its
// URL to the desktop when any button is released over it.
class THyperLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor HyperColour MEMBER HyperColour)
    Q_PROPERTY(QColor PressedColour MEMBER PressedColour)
    Q_PROPERTY(QString URL MEMBER URL)

public:
    // Navy and underlined, with the hand cursor.
    explicit THyperLabel(QWidget* owner = nullptr);

    QColor HyperColour = Qt::blue;
    QColor PressedColour = Qt::red;
    QString URL;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CMMouseEnter();
    void CMMouseLeave();
    void MouseDown();
    void MouseUp();
    void FollowMouse(const QMouseEvent& event);
    void SetColour(const QColor& colour);

    QColor FSavedColour = Qt::darkBlue;
    bool FPressed = false;
    bool FMouseInside = false;
};

} // namespace components
