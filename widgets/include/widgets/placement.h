#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner that centres a window of outer size `outer` on
// `screen`, rounded toward zero and never left of or above the screen.
QPoint centredposition(const QSize &outer, const QRect &screen);
