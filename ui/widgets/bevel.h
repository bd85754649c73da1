#pragma once

#include <QColor>
#include <QRect>

#include <array>

class QPainter;

// Bevels and frames are nested one-pixel outlines, drawn from the outside
// in. Each outline gives its top and left sides one colour and its bottom
// and right sides another; the bottom-left and top-right corner pixels
// belong to the bottom and right sides.

// The pixels of one outline's top and left sides.
std::array<QRect, 2> topleftsides(const QRect &outline);
// The pixels of one outline's bottom and right sides.
std::array<QRect, 2> bottomrightsides(const QRect &outline);

// Draws `count` outlines inside `outer` and returns the rectangle left
// inside them.
QRect drawoutlines(QPainter &painter, const QRect &outer, int count,
                   const QColor &topleft, const QColor &bottomright);

// The top of a caption band one line high, centred in `inner` with the odd
// pixel above the band.
int captiontop(const QRect &inner, int lineheight);
