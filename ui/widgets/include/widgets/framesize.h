#pragma once

#include <QSize>

#include <memory>

class QWidget;

// The main window's one size: in its normal state the frame cannot be
// dragged to another, but the window system may maximise the window and
// give it back afterwards. Each window system needs its own way to that
// (their window managers read size hints differently); make gives the one
// for the window system the application runs on.
class FrameSize {
public:
    virtual ~FrameSize() = default;

    // The size of the window in its normal state, in device-independent
    // pixels: taken at once unless the window is maximised or full screen,
    // and given back when it is restored.
    virtual void setsize(QSize size) = 0;

    // To be made for a top-level window before it is first shown.
    static std::unique_ptr<FrameSize> make(QWidget *window);
};
