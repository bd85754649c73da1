/*
 * Paints a panel as nested outlines, a fill and a right-aligned caption, and hands caption changes
 * and messages to PanelVoice. The setters store a value and ask for a repaint; paintEvent then
 * draws from the stored settings and the current palette. panelinnerrect reaches by arithmetic the
 * rectangle that the drawing reaches by nesting outlines, so the two must agree on widths. The
 * laid-out caption is kept between paints and dropped when the text or the font changes.
 */
#include "widgets/bevelpanel.h"

#include "bevel.h"
#include "widgets/captionfont.h"
#include "widgets/contrast.h"
#include "widgets/panelvoice.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int clientedgewidth = 2;

// A bvNone bevel takes no room whatever the bevel width, to match drawbevel, which then returns
// its rectangle unchanged.
int bevelextent(BevelPanel::Bevel bevel, int width)
{
    return bevel == BevelPanel::Bevel::bvNone ? 0 : width;
}

QRect drawbevel(QPainter &painter, const QRect &outer, BevelPanel::Bevel bevel, int width,
                const QPalette &palette)
{
    if (bevel == BevelPanel::Bevel::bvNone)
        return outer;
    const QColor shadow = resolve(SystemColour::clBtnShadow, palette);
    const QColor highlight = resolve(SystemColour::clBtnHighlight, palette);
    // The two looks differ only in the order of the colours: shadow at the top left looks sunken,
    // highlight there looks raised.
    return bevel == BevelPanel::Bevel::bvLowered
               ? drawoutlines(painter, outer, width, shadow, highlight)
               : drawoutlines(painter, outer, width, highlight, shadow);
}

} // namespace

QRect panelinnerrect(const QSize &size, bool clientedge, BevelPanel::Bevel outer,
                     BevelPanel::Bevel inner, int bevelwidth)
{
    // With a client edge, a raised outer bevel, no inner one and width 1, the inset is 2 + 1 + 0 =
    // 3, so a 100 by 40 panel keeps 94 by 34.
    const int inset = (clientedge ? clientedgewidth : 0) + bevelextent(outer, bevelwidth) +
                      bevelextent(inner, bevelwidth);
    return QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset);
}

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent)
{
    PanelVoice::install();
    // Qt then leaves out clearing the background, so paintEvent has to cover the whole area it is
    // asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setbevelouter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

void BevelPanel::setbevelinner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void BevelPanel::setbevelwidth(int width)
{
    bevelwidth_ = width;
    update();
}

void BevelPanel::setclientedge(bool on)
{
    clientedge_ = on;
    update();
}

void BevelPanel::setcolour(const Colour &colour)
{
    colour_ = colour;
    update();
}

void BevelPanel::setfontcolour(const Colour &colour)
{
    fontcolour_ = colour;
    update();
}

void BevelPanel::setcaption(const QString &caption)
{
    if (caption == caption_)
        return;
    const QString before = caption_;
    caption_ = caption;
    // The cached glyphs belong to the old text; without the reset paintEvent would go on drawing
    // them.
    captionline_.reset();
    // The bevels stay as they are: only the area inside them is drawn again.
    update(innerrect());
    PanelVoice::captionchanged(this, before);
}

void BevelPanel::speakcaption()
{
    PanelVoice::say(this, spokencaption(caption_));
}

void BevelPanel::speaknote(const QString &note)
{
    PanelVoice::say(this, note + QStringLiteral(", ") + spokencaption(caption_));
}

void BevelPanel::say(const QString &text)
{
    PanelVoice::say(this, text);
}

QRect BevelPanel::clientrect() const
{
    const int inset = clientedge_ ? clientedgewidth : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void BevelPanel::setclientsize(const QSize &size)
{
    clientsize_ = size;
    updateGeometry();
}

QSize BevelPanel::sizeHint() const
{
    // A default QSize is invalid, so the panel has no size wish of its own until setclientsize is
    // called.
    if (!clientsize_.isValid())
        return QWidget::sizeHint();
    // Only the client edge is added, not the bevels, because children are placed in clientrect,
    // which includes the bevels: 200 by 30 becomes 204 by 34.
    const int edges = clientedge_ ? 2 * clientedgewidth : 0;
    return clientsize_ + QSize(edges, edges);
}

QRect BevelPanel::innerrect() const
{
    return panelinnerrect(size(), clientedge_, outer_, inner_, bevelwidth_);
}

void BevelPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        captionline_.reset();
    QWidget::changeEvent(event);
}

void BevelPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    QRect area = innerrect();
    // A repaint confined to the inside, as after setcaption, skips the frame. Otherwise area
    // starts again at the whole widget and shrinks with each frame drawn.
    if (!area.contains(event->rect())) {
        area = rect();
        if (clientedge_) {
            // Two separate outlines, since their colours differ; together they must be
            // clientedgewidth pixels wide.
            area = drawoutlines(painter, area, 1, resolve(SystemColour::clBtnShadow, pal),
                                resolve(SystemColour::clBtnHighlight, pal));
            area = drawoutlines(painter, area, 1, resolve(SystemColour::cl3DDkShadow, pal),
                                resolve(SystemColour::cl3DLight, pal));
        }
        area = drawbevel(painter, area, outer_, bevelwidth_, pal);
        area = drawbevel(painter, area, inner_, bevelwidth_, pal);
    }
    const QColor fill = colour_.resolve(pal);
    painter.fillRect(area, fill);

    if (caption_.isEmpty())
        return;
    const QRawFont face = captionfont(font());
    if (!captionline_)
        captionline_ = captionline(face, caption_);
    const int lineheight = captionheight(face);
    const int top = captiontop(area, lineheight);
    // Right-aligned in a band one line high that reaches far to the left,
    // as QPainter::drawText sets it, so that a caption wider than the panel
    // keeps its right end and is cut by the clip alone.
    const int reach = 1 << 16;
    const QRect band(area.right() + 1 - reach, top, reach, lineheight);
    painter.setClipRect(area);
    painter.setClipRect(band, Qt::IntersectClip);
    painter.setPen(readableink(fontcolour_.resolve(pal), fill));
    // The glyph run is placed by its baseline, hence the ascent. With the area's right at 99 and
    // an advance of 130 it starts at 99 + 1 - 130 = -30, and the clip cuts off the beginning.
    painter.drawGlyphRun(QPointF(area.right() + 1 - captionline_->advance, top + face.ascent()),
                         captionline_->glyphs);
}
