#pragma once

#include "widgets/framesize.h"

// The main window's one size on a Wayland compositor, and on any window
// system without a way of its own (the offscreen one of the tests).
std::unique_ptr<FrameSize> makewaylandframesize(QWidget *window);
