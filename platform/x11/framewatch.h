#pragma once

class QWidget;

// Centres the window again once an X11 window manager has put its frame
// around it.
void watchframe(QWidget *window);
