#include "widgets/placement.h"

#include <algorithm>

QPoint centredposition(const QSize &outer, const QRect &screen)
{
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}
