#pragma once

#include "colours.h"
#include "glyph.h"

#include <QAbstractButton>

// A push button of the key pad: a raised frame, drawn pushed in
// while it is held; a caption or a glyph centred in the face. It never takes
// the keyboard focus. Press, follow and release come from QAbstractButton:
// only the left button counts, and the click comes on release over the
// button, after the button is drawn up again.
class SpeedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString hint READ hint WRITE sethint)

public:
    enum class Layout { blGlyphLeft, blGlyphBottom };

    explicit SpeedButton(QWidget *parent = nullptr);

    void setglyph(const Glyph &glyph);
    void setlayout(Layout layout);
    void setfontcolour(const Colour &colour);

    // The text the hint display shows while the pointer rests here; screen
    // readers read it as the button's description.
    const QString &hint() const { return hint_; }
    void sethint(const QString &hint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Glyph glyph_;
    Layout layout_ = Layout::blGlyphLeft;
    Colour fontcolour_ = SystemColour::clWindowText;
    QString hint_;
};

// The frame around a button is two pixels on every side.
QRect buttonface(const QSize &button);
// Where content of `content` size starts in a button of `button` size: centred
// in the face, the odd pixel of free height above the content, or below it
// with blGlyphBottom; one pixel right and down while the button is down.
QPoint contentorigin(const QSize &button, const QSize &content, SpeedButton::Layout layout,
                     bool down);
