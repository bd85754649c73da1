#pragma once

#include "widgets/framesize.h"

// The window systems' own ways of keeping the main window's size; each
// gives nullptr when the application runs on another.
std::unique_ptr<FrameSize> makex11framesize(QWidget *window);
std::unique_ptr<FrameSize> makewaylandframesize(QWidget *window);
