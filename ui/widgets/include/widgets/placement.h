#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner that centres a window of outer size `outer` on
// `screen`, rounded toward zero and never left of or above the screen.
QPoint centredposition(const QSize &outer, const QRect &screen);

// Whether the window system tells of a frame: while a window manager is
// still putting its frame around a window, Qt can work out margins from a
// frame that is not there yet, negative ones among them.
bool framed(const QMargins &frame);

// Where the window's frame belongs: centred by the window's one size (both
// windows have one, which holds while the window manager still settles its
// geometry) and the frame as far as the window system has told of it.
QPoint centredframe(const QWidget *window);

// Centres a top-level window on its screen by its outer size: now, with
// the frame as far as the window system has told of it (before the window
// is first mapped a window manager may have told nothing), and again where
// the window system puts its frame around the window later. To be called
// just before the window is first shown.
void centreonscreen(QWidget *window);

// Defined by the platform layer: centres the window again once its frame
// is there, where the window system places the frame after the window
// asked for a position.
void centreagainwhenframed(QWidget *window);
