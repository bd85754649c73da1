#pragma once

#include <QWidget>

class QPushButton;

// A dialog's own title bar: its title and a close box, and dragging the
// bar moves the dialog. For window systems whose frames would give a
// dialog minimise or maximise boxes whatever it asks for. Defined by the
// platform layer.
class DialogCaption : public QWidget {
    Q_OBJECT

public:
    explicit DialogCaption(QWidget *dialog);

    // Whether a dialog on the window system the application runs on needs
    // a title bar of its own.
    static bool needed();

    QPushButton *closebox() const { return closebox_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *closebox_;
};
