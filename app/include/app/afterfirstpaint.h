#pragma once

#include <functional>

class QWidget;

// Runs `work` once, right after the top-level `window`, shown but not yet
// exposed, has painted itself for the first time and handed the picture to
// the window system, before the program handles any key or click. For what
// the first picture does not need, so that it costs the user no time before
// the window appears. Keys and clicks wait for the work; other events that
// arrive meanwhile (a screen reader's request over D-Bus) do not, and find
// the program without what the work makes.
void afterfirstpaint(QWidget &window, std::function<void()> work);
