#pragma once

#include <QWidget>

class QPushButton;

// A dialog's own title bar: its title and a close box, and dragging the
// bar moves the dialog. For window systems that leave the frame to the
// program, where Qt's frame would give a dialog minimise and maximise
// buttons as well. Defined by the platform layer.
class DialogCaption : public QWidget {
    Q_OBJECT

public:
    explicit DialogCaption(QWidget *dialog);

    // Whether windows beside `owner`, which is shown, are framed by Qt
    // itself rather than by the window system.
    static bool framedbyqt(const QWidget *owner);

    QPushButton *closebox() const { return closebox_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *closebox_;
};
