#pragma once

#include "widgets/framesize.h"

// The main window's one size under an X11 window manager; none when Qt
// runs without an X connection.
std::unique_ptr<FrameSize> makex11framesize(QWidget *window);
