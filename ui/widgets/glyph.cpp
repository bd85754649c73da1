#include "widgets/glyph.h"

#include "widgets/contrast.h"

#include <QPainter>

#include <algorithm>

Glyph::Glyph(const QImage &picture) : picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

bool Glyph::opaque(int x, int y) const
{
    return (picture_.pixel(x, y) & 0xffffff) != 0xffffff;
}

// Each pixel of the picture becomes a square of whole device pixels, as
// many to a side as the screen scale rounded, so that every step of an
// edge is as wide as every other: at 1.5 x a pixel cut to the device grid
// would be one device pixel wide here and two there. The picture is
// centred where the logical one would stand, on the device grid.
template <typename ColourAt>
void Glyph::paintpixels(QPainter &painter, const QPoint &origin, ColourAt colourat) const
{
    const int block = std::max(1, qRound(painter.device()->devicePixelRatioF()));
    const QSize size = picture_.size();
    const QPointF centre =
        painter.deviceTransform().map(QPointF(origin) + QPointF(size.width(), size.height()) / 2);
    const QPoint corner(qRound(centre.x() - block * size.width() / 2.0),
                        qRound(centre.y() - block * size.height() / 2.0));
    painter.save();
    // From here on, coordinates are device pixels.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (opaque(x, y))
                painter.fillRect(QRect(corner + QPoint(x, y) * block, QSize(block, block)),
                                 colourat(x, y));
    painter.restore();
}

void Glyph::paintreadable(QPainter &painter, const QPoint &origin, const QColor &ground) const
{
    // A glyph has one or two colours: a run of pixels of one colour takes
    // the readable colour worked out for its first pixel.
    QRgb own = 0;
    QColor ink;
    paintpixels(painter, origin, [&](int x, int y) {
        const QRgb pixel = picture_.pixel(x, y);
        if (!ink.isValid() || pixel != own) {
            own = pixel;
            ink = readableink(QColor(pixel), ground);
        }
        return ink;
    });
}

void Glyph::paint(QPainter &painter, const QPoint &origin, const QColor &colour) const
{
    paintpixels(painter, origin, [&colour](int, int) { return colour; });
}
