#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that centres a window of outer size `outer` on
// `screen`, rounded toward zero and never left of or above the screen.
QPoint centredposition(const QSize &outer, const QRect &screen);

// Centres a top-level window on its screen by its outer size: now, with
// the frame as far as the window system has told of it (before the window
// is first mapped an X11 window manager has told nothing), and once more
// when the window manager has put its frame around it. To be called just
// before the window is first shown.
void centreonscreen(QWidget *window);
