#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

namespace platform {

// A window that keeps the size of its layout and opens in the centre of the screen.
// Enter presses only a default button, and Esc only a cancel button.
class TForm : public QDialog {
    Q_OBJECT

public:
    // The caption is exactly this text.
    void SetCaption(QString caption);

    // Shows the window over its owner and returns when it has closed.
    void ShowModal(QWidget& owner);

    void setVisible(bool visible) override;

signals:
    // Once for each showing; not when the focus comes back from another window.
    void Activated();

protected:
    enum class TKind { MainWindow, Dialog, DialogWithoutCloseBox };

    explicit TForm(TKind kind = TKind::Dialog);

    void SetCancelButton(QAbstractButton* button) { CancelButton = button; }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* control, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReleaseSliders();

    QAbstractButton* CancelButton = nullptr;
};

// Sets a label's text so that it shows while the handler goes on.
void ShowAtOnce(QLabel& label, const QString& text);

} // namespace platform
