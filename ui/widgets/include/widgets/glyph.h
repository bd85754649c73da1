#pragma once

#include <QImage>

class QColor;
class QPainter;
class QPoint;

// A small button picture whose white pixels are transparent. It is painted
// pixel by pixel as squares of whole device pixels, so it stays crisp and
// even at any screen scale.
class Glyph {
public:
    Glyph() = default;
    explicit Glyph(const QImage &picture);

    bool isNull() const { return picture_.isNull(); }
    QSize size() const { return picture_.size(); }
    bool opaque(int x, int y) const;

    // Every opaque pixel in its own colour, made readable on `ground`.
    void paintreadable(QPainter &painter, const QPoint &origin, const QColor &ground) const;
    // Every opaque pixel in one colour, for the engraved disabled look.
    void paint(QPainter &painter, const QPoint &origin, const QColor &colour) const;

private:
    template <typename ColourAt>
    void paintpixels(QPainter &painter, const QPoint &origin, ColourAt colourat) const;

    QImage picture_;
};
