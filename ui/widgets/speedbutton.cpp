/*
 * Draws a key pad button and places its content. The setters store what paintEvent reads and,
 * where the look changes, ask for a repaint; paintEvent then draws the frame, the face and either
 * the glyph or the caption, positioned by contentorigin. Qt's pressed state decides both the
 * frame's colours and the content's one-pixel shift.
 */
#include "widgets/speedbutton.h"

#include "bevel.h"
#include "widgets/captionfont.h"
#include "widgets/contrast.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QRect buttonface(const QSize &button)
{
    return QRect(QPoint(0, 0), button).adjusted(2, 2, -2, -2);
}

QPoint contentorigin(const QSize &button, const QSize &content, SpeedButton::Layout layout,
                     bool down)
{
    const QRect face = buttonface(button);
    const int freewidth = face.width() - content.width();
    const int freeheight = face.height() - content.height();
    // With 5 free rows, (5 + 1) / 2 puts 3 above the content and 2 below; with blGlyphBottom, 5 /
    // 2 puts 2 above and 3 below. 4 free rows split 2 and 2 either way.
    const int oddrow = layout == SpeedButton::Layout::blGlyphBottom ? 0 : 1;
    QPoint origin(face.left() + (freewidth + 1) / 2, face.top() + (freeheight + oddrow) / 2);
    if (down)
        origin += QPoint(1, 1);
    return origin;
}

SpeedButton::SpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setglyph(const Glyph &glyph)
{
    glyph_ = glyph;
    update();
}

void SpeedButton::sethint(const QString &hint)
{
    hint_ = hint;
    setAccessibleDescription(hint);
}

void SpeedButton::setlayout(Layout layout)
{
    layout_ = layout;
    update();
}

void SpeedButton::setfontcolour(const Colour &colour)
{
    fontcolour_ = colour;
    update();
}

void SpeedButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is a press like any other.
    mousePressEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    const bool down = isDown();
    const QColor light = resolve(SystemColour::cl3DLight, pal);
    const QColor highlight = resolve(SystemColour::clBtnHighlight, pal);
    const QColor shadow = resolve(SystemColour::clBtnShadow, pal);
    const QColor dark = resolve(SystemColour::cl3DDkShadow, pal);

    // The two one-pixel outlines take up the border that buttonface leaves out, so content is
    // centred in the same face that is filled below.
    QRect face = rect();
    if (down) {
        face = drawoutlines(painter, face, 1, shadow, highlight);
        face = drawoutlines(painter, face, 1, dark, light);
    } else {
        face = drawoutlines(painter, face, 1, highlight, dark);
        face = drawoutlines(painter, face, 1, light, shadow);
    }
    const QColor facecolour = resolve(SystemColour::clBtnFace, pal);
    painter.fillRect(face, facecolour);
    // Content larger than the face is cut off here instead of painting over the frame.
    painter.setClipRect(face);

    if (!glyph_.isNull()) {
        const QPoint origin = contentorigin(size(), glyph_.size(), layout_, down);
        if (isEnabled()) {
            glyph_.paintreadable(painter, origin, facecolour);
        } else {
            // The shadow copy comes second so that it covers the highlight where they overlap,
            // leaving a light edge below and to the right.
            glyph_.paint(painter, origin + QPoint(1, 1), highlight);
            glyph_.paint(painter, origin, shadow);
        }
        return;
    }

    const QRawFont captionface = captionfont(font());
    const CaptionLine line = captionline(captionface, text());
    const QSize content(int(std::lround(line.advance)), captionheight(captionface));
    const QPoint origin = contentorigin(size(), content, layout_, down);
    // A glyph run is placed by its baseline, while origin is the top-left corner, so the ascent is
    // added.
    const QPoint baseline = origin + QPoint(0, int(std::lround(captionface.ascent())));
    if (isEnabled()) {
        painter.setPen(readableink(fontcolour_.resolve(pal), facecolour));
        painter.drawGlyphRun(baseline, line.glyphs);
    } else {
        painter.setPen(highlight);
        painter.drawGlyphRun(baseline + QPoint(1, 1), line.glyphs);
        painter.setPen(shadow);
        painter.drawGlyphRun(baseline, line.glyphs);
    }
}
