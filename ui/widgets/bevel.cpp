/*
 * Draws nested two-tone outlines as one-pixel-wide filled rectangles and works out where a caption
 * band starts inside what they leave.
 */
#include "bevel.h"

#include <QPainter>

std::array<QRect, 2> topleftsides(const QRect &outline)
{
    return {QRect(outline.left(), outline.top(), outline.width() - 1, 1),
            QRect(outline.left(), outline.top(), 1, outline.height() - 1)};
}

std::array<QRect, 2> bottomrightsides(const QRect &outline)
{
    return {QRect(outline.right(), outline.top(), 1, outline.height()),
            QRect(outline.left(), outline.bottom(), outline.width(), 1)};
}

QRect drawoutlines(QPainter &painter, const QRect &outer, int count,
                   const QColor &topleft, const QColor &bottomright)
{
    QRect outline = outer;
    // A count too large for the rectangle ends early: 3 by 3 with count 5 draws outlines of 3 by 3
    // and 1 by 1, then stops.
    for (int i = 0; i < count && outline.width() > 0 && outline.height() > 0; ++i) {
        for (const QRect &side : topleftsides(outline))
            painter.fillRect(side, topleft);
        for (const QRect &side : bottomrightsides(outline))
            painter.fillRect(side, bottomright);
        outline.adjust(1, 1, -1, -1);
    }
    return outline;
}

// A line taller than the area starts above it: top 2, height 10 and line height 16 give (2 + 12 -
// 16) / 2 = -1.
int captiontop(const QRect &inner, int lineheight)
{
    // The band's top is (top + bottom − line height) / 2 with the bottom
    // edge exclusive; integer division rounds toward zero.
    return (inner.top() + (inner.top() + inner.height()) - lineheight) / 2;
}
