/*
 * Centres a top-level window on its screen: centreonscreen moves it to the corner that
 * centredframe works out from the window's size, its usable frame margins and centredposition.
 */
#include "widgets/placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// Not QStyle::alignedRect, which puts an odd leftover pixel before the
// window rather than after it.
QPoint centredposition(const QSize &outer, const QRect &screen)
{
    // A width of 301 on a screen of 1000 leaves 699: 349 before the window, 350 after it. A window
    // wider than the screen starts at the screen's left edge.
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}

bool framed(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

QPoint centredframe(const QWidget *window)
{
    const QSize inner = window->minimumSize() == window->maximumSize() ? window->minimumSize() : window->size();
    const QMargins told = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QMargins frame = framed(told) ? told : QMargins();
    const QScreen *screen = window->screen();
    return screen ? centredposition(inner.grownBy(frame), screen->geometry()) : window->pos();
}

void centreonscreen(QWidget *window)
{
    window->move(centredframe(window));
    if (window->windowHandle())
        centreagainwhenframed(window);
}
