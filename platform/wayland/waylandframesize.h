#pragma once

#include "widgets/framesize.h"

// The main window's one size on a Wayland compositor.
std::unique_ptr<FrameSize> makewaylandframesize(QWidget *window);
