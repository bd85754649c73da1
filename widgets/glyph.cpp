#include "widgets/glyph.h"

#include "widgets/contrast.h"

#include <QPainter>

Glyph::Glyph(const QImage &picture) : picture_(picture.convertToFormat(QImage::Format_RGB32)) {}

bool Glyph::opaque(int x, int y) const
{
    return (picture_.pixel(x, y) & 0xffffff) != 0xffffff;
}

template <typename ColourAt>
void Glyph::paintpixels(QPainter &painter, const QPoint &origin, ColourAt colourat) const
{
    for (int y = 0; y < picture_.height(); ++y)
        for (int x = 0; x < picture_.width(); ++x)
            if (opaque(x, y))
                painter.fillRect(QRect(origin.x() + x, origin.y() + y, 1, 1), colourat(x, y));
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
