#include "glyph.h"

#include <QPainter>

Glyph::Glyph(const QImage &picture) : picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

bool Glyph::opaque(int x, int y) const
{
    return (picture_.pixel(x, y) & 0xffffff) != 0xffffff;
}

void Glyph::paint(QPainter &painter, const QPoint &origin) const
{
    for (int y = 0; y < picture_.height(); ++y)
        for (int x = 0; x < picture_.width(); ++x)
            if (opaque(x, y))
                painter.fillRect(QRect(origin.x() + x, origin.y() + y, 1, 1),
                                 QColor(picture_.pixel(x, y)));
}

void Glyph::paint(QPainter &painter, const QPoint &origin, const QColor &colour) const
{
    for (int y = 0; y < picture_.height(); ++y)
        for (int x = 0; x < picture_.width(); ++x)
            if (opaque(x, y))
                painter.fillRect(QRect(origin.x() + x, origin.y() + y, 1, 1), colour);
}
