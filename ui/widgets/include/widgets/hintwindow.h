#pragma once

#include <QWidget>

// The small top-most window that shows a hint's text as plain text.
class HintWindow : public QWidget {
    Q_OBJECT

public:
    explicit HintWindow(QWidget *parent = nullptr);

    const QString &text() const { return text_; }
    // Shows `text` just below the pointer at `pointer`, inside the screen.
    void showat(const QString &text, const QPoint &pointer);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};

// Qt does not tell the height of the pointer's image; this is the height of
// the usual arrow.
inline constexpr int pointerheight = 20;

// The top-left corner of a hint of `size` below the pointer, moved inside
// `screen` where it would stick out.
QPoint hintposition(const QPoint &pointer, const QSize &size, const QRect &screen);
